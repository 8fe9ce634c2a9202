#pragma once
// KQ7_TRANSLATABLE(context, text) marks a text that the windows show in the user's
// language. It is the text itself here, below Qt; the translation tools collect every
// marked text under its context, and the window that shows it translates it with
// QCoreApplication::translate(context, text).
#define KQ7_TRANSLATABLE(context, text) text
