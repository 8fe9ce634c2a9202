#pragma once
// The language of the windows: the original Japanese texts or their English translation,
// chosen from the user's preferred languages or in Option > Language.

#include <QString>
#include <QStringList>
#include <memory>

class QTranslator;

namespace kq7::app {

enum class Language { Japanese, English };
enum class LanguageChoice { System, Japanese, English };

// Japanese when the first of the user's preferred interface languages is Japanese
// ("ja", "ja-JP", ...); English for any other, "C" and an empty list included.
Language languageFor(const QStringList& uiLanguages);

// The language a choice stands for; System follows `uiLanguages`.
Language resolveLanguage(LanguageChoice choice, const QStringList& uiLanguages);

// A choice as kept in the settings file ("system", "ja", "en") and back; an unknown text
// is System.
QString languageChoiceKey(LanguageChoice choice);
LanguageChoice languageChoiceFromKey(const QString& key);

// The language the windows are built in now (Japanese until a switch applied English).
Language runningLanguage();

// Installs the program's translation and Qt's own for a language, and takes them out
// again for the other: windows built afterwards show that language. One per program;
// when it goes, the texts are the original Japanese ones again.
class LanguageSwitch {
public:
    LanguageSwitch();
    ~LanguageSwitch();
    // Returns false when a translation the language needs could not be loaded (the texts
    // stay as they are).
    bool apply(Language language);

private:
    std::unique_ptr<QTranslator> program_;
    std::unique_ptr<QTranslator> qt_;
};

// Sets the texts of every open widget and action that show a text of `from` to that
// text in `to` (titles, captions, tool tips, items, tab names, placeholder texts, lines
// of read-only memos). Texts built from pieces at run time stay as they are.
void retranslateOpenWindows(Language from, Language to);

}  // namespace kq7::app
