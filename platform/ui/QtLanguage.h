#pragma once
// Qt's own texts (standard buttons, the calendar's months and days, number and date
// formats) in the session's language, as the windows' own texts are.

namespace talvo::ui {

// Sets the default locale (Portuguese of Brazil, Spanish, English; any other value:
// Portuguese) and installs Qt's translation of its own texts for it, replacing the one
// installed before. True when the translation was found (English needs none).
bool applyQtLanguage(int language);

} // namespace talvo::ui
