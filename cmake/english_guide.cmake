# cmake -DIN=index.html -DTS=kq7-editor_en.ts -DOUT=index_en.html -P english_guide.cmake
# The English guide is made from the guide: each text it quotes in bold (<b>…</b>) that the
# translation has is replaced by its English, and the page points to the English screenshot.
# One guide to write; the English one cannot fall behind it.
file(READ ${IN} guide)
file(READ ${TS} ts)
string(REGEX MATCHALL "<source>[^<]*</source>[ \t\r\n]*<translation>[^<]*</translation>" pairs "${ts}")
foreach(pair IN LISTS pairs)
  string(REGEX REPLACE "<source>([^<]*)</source>.*" "\\1" source "${pair}")
  string(REGEX REPLACE ".*<translation>([^<]*)</translation>" "\\1" english "${pair}")
  string(REPLACE "<b>${source}</b>" "<b>${english}</b>" guide "${guide}")
endforeach()
string(REPLACE "<html lang=\"ja\">" "<html lang=\"en\">" guide "${guide}")
string(REPLACE "src=\"main_window.png\"" "src=\"main_window_en.png\"" guide "${guide}")
file(WRITE ${OUT}.new "${guide}")
file(COPY_FILE ${OUT}.new ${OUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUT}.new)
