# How the targets are built. Qt's code generator (moc), Qt's definitions and the Qt
# precompiled headers go only to the targets that use Qt, so the layers below Qt compile
# at once instead of waiting for a moc step and for the archives they link.

option(KQ7_PCH "Precompile the Qt and GoogleTest headers that most sources include" ON)

# What the precompiled headers hold: the headers that the sources of each kind of target
# include most. A header that few sources include costs every source the time to load it.
set(KQ7_PCH_STD <algorithm> <array> <cstdint> <functional> <map> <memory> <optional> <span> <string>
                <string_view> <utility> <vector>)
set(KQ7_PCH_QT_CORE ${KQ7_PCH_STD} <QByteArray> <QObject> <QString> <QStringList> <QTimer>)
set(KQ7_PCH_QT_WIDGETS ${KQ7_PCH_QT_CORE} <QBoxLayout> <QComboBox> <QDialog> <QGridLayout> <QGroupBox>
                       <QLabel> <QLineEdit> <QPlainTextEdit> <QPushButton> <QSlider> <QTabWidget> <QWidget>)
set(KQ7_PCH_TEST ${KQ7_PCH_STD} <gmock/gmock.h> <gtest/gtest.h>)

if(KQ7_PCH)
  # A precompiled header that the compiler cannot use is an error under KQ7_WERROR, not a
  # silently slower build. It is usable only where the macros it reads are defined alike:
  # every source compiles with -pthread (_REENTRANT), which the MIDI libraries ask for.
  add_compile_options(-Winvalid-pch -pthread)
  if(CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache" AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # ccache caches a source compiled with a precompiled header only when it sees the
    # header's include in the preprocessed text (scripts/build sets ccache's sloppiness).
    add_compile_options(-fpch-preprocess)
  endif()
endif()

# One precompiled header per kind, compiled once by a target of its own and reused by
# every target of that kind (the compile options are the same throughout the build; Qt's
# headers are read with Qt's keywords off, as in every target that uses Qt).
function(_kq7_pch_target name headers)
  if(TARGET ${name})
    return()
  endif()
  file(WRITE ${PROJECT_BINARY_DIR}/pch/${name}.cpp "// The precompiled headers of ${name}.\n")
  add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/pch/${name}.cpp)
  target_link_libraries(${name} PRIVATE ${ARGN})
  if(name MATCHES "_qt_")
    target_compile_definitions(${name} PRIVATE QT_NO_KEYWORDS)
  endif()
  target_precompile_headers(${name} PRIVATE ${headers})
endfunction()

# kq7_reuse_pch(TARGET qt_core|qt_widgets|test|qt_test): TARGET compiles with that kind's
# precompiled headers.
function(kq7_reuse_pch target kind)
  if(NOT KQ7_PCH)
    return()
  endif()
  if(kind STREQUAL "qt_core")
    _kq7_pch_target(kq7_pch_qt_core "${KQ7_PCH_QT_CORE}" Qt6::Core)
  elseif(kind STREQUAL "qt_widgets")
    _kq7_pch_target(kq7_pch_qt_widgets "${KQ7_PCH_QT_WIDGETS}" Qt6::Widgets)
  elseif(kind STREQUAL "test")
    # Tests that link Qt compile position-independent (-fPIC, as Qt asks of its users); so do
    # the other tests and their header, or the header would not fit both.
    _kq7_pch_target(kq7_pch_test "${KQ7_PCH_TEST}" GTest::gtest GTest::gmock)
    target_compile_options(kq7_pch_test PRIVATE -fPIC)
    target_compile_options(${target} PRIVATE -fPIC)
  elseif(kind STREQUAL "qt_test")
    _kq7_pch_target(kq7_pch_qt_test "${KQ7_PCH_TEST};${KQ7_PCH_QT_WIDGETS}" Qt6::Widgets GTest::gtest GTest::gmock)
  else()
    message(FATAL_ERROR "kq7_reuse_pch: no precompiled headers of kind '${kind}'")
  endif()
  target_precompile_headers(${target} REUSE_FROM kq7_pch_${kind})
endfunction()

# kq7_qt_target(TARGET CORE|WIDGETS): TARGET's sources use Qt (Core only, or the widgets):
# moc runs on them, Qt's keywords are off for them and for whatever links them (the code
# says Q_SIGNALS, Q_SLOTS and Q_EMIT: `slots` is an ordinary name below Qt), and they
# compile with Qt's precompiled headers.
function(kq7_qt_target target kind)
  set_target_properties(${target} PROPERTIES AUTOMOC ON)
  target_compile_definitions(${target} PUBLIC QT_NO_KEYWORDS)
  if(kind STREQUAL "CORE")
    kq7_reuse_pch(${target} qt_core)
  else()
    kq7_reuse_pch(${target} qt_widgets)
  endif()
endfunction()
