/*
 * Checks that window texts, picked strings and Qt's own texts follow the active language. A
 * Translator holds rows of Portuguese, Spanish and English texts keyed by component name and
 * property; apply() writes them into the window, and a change in the dispatcher it follows writes
 * them again. Each library has a dispatcher besides the process's, so plug-ins can differ in
 * language. An unknown language number gives Portuguese. The process's dispatcher and the default
 * locale are shared, so tests that change them set them back.
 */
#include "platform/ui/Language.h"
#include "platform/ui/Library.h"
#include "platform/ui/QtLanguage.h"

#include <QDate>
#include <QDialogButtonBox>
#include <QLocale>

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

using namespace talvo::ui;

namespace {

// A small translated window, as the business windows build theirs.
class TF_Exemplo : public QWidget {
public:
    // Members are initialised in the order of their declaration, so the controls below exist
    // before the Translator, which is declared last.
    explicit TF_Exemplo(LanguageDispatcher& dispatcher) : siLang_F_Exemplo(new Translator(this, &dispatcher))
    {
        // The rows find their targets by object name, so the names have to be set before apply().
        setObjectName(QStringLiteral("F_Exemplo"));
        B_Sair->setObjectName(QStringLiteral("B_Sair"));
        Label1->setObjectName(QStringLiteral("Label1"));
        GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
        cxComboFormaExportar->setObjectName(QStringLiteral("cxComboFormaExportar"));
        cxComboFormaExportar->addItems({QStringLiteral("Excel"), QStringLiteral("PDF")});
        // The second entry is chosen so that expectTexts can tell whether refilling the list keeps
        // the selection.
        cxComboFormaExportar->setCurrentIndex(1);
        PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
        Sair1->setObjectName(QStringLiteral("Sair1"));
        PageControl1->setObjectName(QStringLiteral("PageControl1"));
        TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
        // The placeholder must be replaced through the row for TabSheet1: a tab's caption is
        // addressed by its page, not by the tab control.
        PageControl1->addTab(TabSheet1, QStringLiteral("?"));

        // Texts are in the order Portuguese, Spanish, English. The window's own name addresses its
        // title, list entries are parted by line breaks, and the row for "Ausente", which matches
        // no component, must be passed over without harm.
        siLang_F_Exemplo->add({
            {"F_Exemplo", TextProperty::Caption, "Exemplo", "Ejemplo", "Example"},
            {"B_Sair", TextProperty::Caption, "&Sair", "&Salir", "&Exit"},
            {"B_Sair", TextProperty::Hint, "Fechar a tela", "Cerra la pantalla", "Close the window"},
            {"Label1", TextProperty::Caption, "Caminho", "Camino", "Path"},
            {"GroupBox1", TextProperty::Caption, "Parâmetros", "Parámetros", "Parameters"},
            {"cxComboFormaExportar", TextProperty::Items, "Planilha\nPDF", "Planilla\nPDF", "Sheet\nPDF"},
            {"Sair1", TextProperty::Caption, "&Sair", "&Salir", "&Exit"},
            {"TabSheet1", TextProperty::Caption, "Critério de Seleção", "Criterio de Selección", "Criteria"},
            {"Permisses1", TextProperty::Caption, "Permissões", nullptr, "Permissions"},
            {"Ausente", TextProperty::Caption, "não existe", "no existe", "missing"},
        });
        // Strings that belong to no control and are fetched with text(). The blank after
        // "Listagem" is part of the text, and IDS_1 has no English, so Portuguese stands in for
        // it.
        siLang_F_Exemplo->addStrings({
            {"IDS_0", "Listagem ", "Listado", "Report"},
            {"IDS_1", "Dados alterados. Deseja gravar o registro?", "Desea gravar el registro?", nullptr},
        });
        siLang_F_Exemplo->apply();
    }

    QPushButton* B_Sair = new QPushButton(this);
    QLabel* Label1 = new QLabel(this);
    QGroupBox* GroupBox1 = new QGroupBox(this);
    QComboBox* cxComboFormaExportar = new QComboBox(GroupBox1);
    QMenu* PopupMenu1 = new QMenu(this);
    QAction* Sair1 = PopupMenu1->addAction(QString());
    QAction* Permisses1 = new QAction(this);
    QTabWidget* PageControl1 = new QTabWidget(this);
    QWidget* TabSheet1 = new QWidget;
    Translator* siLang_F_Exemplo;
};

// The texts expected in one language; sair is used for both the button and the menu entry.
struct Texts {
    const char* title;
    const char* sair;
    const char* hint;
    const char* label;
    const char* group;
    const char* items0;
    const char* tab;
    const char* permissoes;
    const char* ids0;
    const char* ids1;
};

void expectTexts(const TF_Exemplo& w, const Texts& t)
{
    EXPECT_EQ(w.windowTitle(), QString::fromUtf8(t.title));
    EXPECT_EQ(w.B_Sair->text(), QString::fromUtf8(t.sair));
    EXPECT_EQ(w.B_Sair->toolTip(), QString::fromUtf8(t.hint));
    EXPECT_EQ(w.Sair1->text(), QString::fromUtf8(t.sair));
    EXPECT_EQ(w.Label1->text(), QString::fromUtf8(t.label));
    EXPECT_EQ(w.GroupBox1->title(), QString::fromUtf8(t.group));
    EXPECT_EQ(w.cxComboFormaExportar->itemText(0), QString::fromUtf8(t.items0));
    EXPECT_EQ(w.cxComboFormaExportar->itemText(1), QStringLiteral("PDF"));
    // Putting new texts into the list must not move the user's choice.
    EXPECT_EQ(w.cxComboFormaExportar->currentIndex(), 1);
    EXPECT_EQ(w.PageControl1->tabText(0), QString::fromUtf8(t.tab));
    EXPECT_EQ(w.siLang_F_Exemplo->text(QStringLiteral("IDS_0")), QString::fromUtf8(t.ids0));
    EXPECT_EQ(w.siLang_F_Exemplo->text(QStringLiteral("IDS_1")), QString::fromUtf8(t.ids1));
}

} // namespace

TEST(Language, WindowTextsFollowTheActiveLanguage)
{
    const Texts portuguese{"Exemplo", "&Sair", "Fechar a tela", "Caminho", "Parâmetros", "Planilha",
                           "Critério de Seleção", "Permissões", "Listagem ",
                           "Dados alterados. Deseja gravar o registro?"};
    const Texts spanish{"Ejemplo", "&Salir", "Cerra la pantalla", "Camino", "Parámetros", "Planilla",
                        "Criterio de Selección", "Permissões", "Listado", "Desea gravar el registro?"};
    const Texts english{"Example", "&Exit", "Close the window", "Path", "Parameters", "Sheet", "Criteria",
                        "Permissions", "Report", "Dados alterados. Deseja gravar o registro?"};

    LanguageDispatcher siLangDispatcher_Main;
    TF_Exemplo window(siLangDispatcher_Main);
    SCOPED_TRACE("created in Portuguese");
    expectTexts(window, portuguese);

    // English comes before each unknown number, so that the fall back shows: going from Portuguese
    // to 0 would look the same if the call did nothing.
    const std::pair<int, const Texts*> steps[] = {
        {Spanish, &spanish}, {English, &english}, {Portuguese, &portuguese}, {English, &english},
        // Unknown languages fall back to Portuguese.
        {0, &portuguese}, {English, &english}, {4, &portuguese},
    };
    for (const auto& [language, texts] : steps) {
        SCOPED_TRACE(language);
        siLangDispatcher_Main.setActiveLanguage(language);
        expectTexts(window, *texts);
    }

    SCOPED_TRACE("created in Spanish");
    siLangDispatcher_Main.setActiveLanguage(Spanish);
    // Created after the change, so no signal reaches it; the apply() in its constructor has to
    // pick up Spanish by itself.
    TF_Exemplo second(siLangDispatcher_Main);
    expectTexts(second, spanish);
}

TEST(Language, ChangeSignalOnlyOnARealChange)
{
    LanguageDispatcher dispatcher;
    std::vector<int> signalled;
    QObject::connect(&dispatcher, &LanguageDispatcher::languageChanged,
                     [&](int language) { signalled.push_back(language); });
    dispatcher.setActiveLanguage(Portuguese);
    // 9 is unknown and counts as Portuguese, which is already active, so there is nothing to
    // signal.
    dispatcher.setActiveLanguage(9);
    EXPECT_TRUE(signalled.empty());
    dispatcher.setActiveLanguage(English);
    dispatcher.setActiveLanguage(English);
    // Two calls with English give one signal, since the second changes nothing.
    EXPECT_EQ(signalled, std::vector<int>{English});
    EXPECT_EQ(dispatcher.activeLanguage(), English);
}

TEST(Language, ADestroyedWindowNoLongerFollows)
{
    LanguageDispatcher dispatcher;
    auto window = std::make_unique<TF_Exemplo>(dispatcher);
    window.reset();
    // Would write into deleted controls if the window's Translator were still following the
    // dispatcher.
    dispatcher.setActiveLanguage(Spanish);
    EXPECT_EQ(dispatcher.activeLanguage(), Spanish);
}

TEST(Language, ProcessWideDispatcherDrivesPick)
{
    languageDispatcher().setActiveLanguage(English);
    EXPECT_EQ(pick(QStringLiteral("Sim"), QStringLiteral("Sí"), QStringLiteral("Yes")), QStringLiteral("Yes"));
    // Also puts the process back in Portuguese, which the next test expects to find.
    languageDispatcher().setActiveLanguage(Portuguese);
    EXPECT_EQ(pick(QStringLiteral("Sim"), QStringLiteral("Sí"), QStringLiteral("Yes")), QStringLiteral("Sim"));
}

TEST(Language, EachLibraryHasItsOwnDispatcher)
{
    // English in one plug-in, Portuguese in the other: neither moves the other's
    // windows nor the process's own texts.
    Library ingles("ingles");
    Library portugues("portugues");
    QWidget janelaIngles;
    QWidget janelaPortugues;
    // Bound before the Translators are made: they are given only a window, and the window's
    // library leads them to their dispatcher.
    ingles.bind(&janelaIngles);
    portugues.bind(&janelaPortugues);
    auto* sairIngles = new QPushButton(&janelaIngles);
    auto* sairPortugues = new QPushButton(&janelaPortugues);
    sairIngles->setObjectName("B_Sair");
    sairPortugues->setObjectName("B_Sair");
    Translator traducaoIngles(&janelaIngles);
    Translator traducaoPortugues(&janelaPortugues);
    for (Translator* t : {&traducaoIngles, &traducaoPortugues})
        t->add("B_Sair", TextProperty::Caption, "&Sair", "&Salir", "&Exit");

    ingles.language().setActiveLanguage(English);
    // Goes through Spanish first, so that this library really changes language and returns, while
    // the English window must not move.
    portugues.language().setActiveLanguage(Spanish);
    portugues.language().setActiveLanguage(Portuguese);
    traducaoPortugues.apply();
    // No apply() was called for this window; the change of language alone has written the text.
    EXPECT_EQ(sairIngles->text(), "&Exit");
    EXPECT_EQ(sairPortugues->text(), "&Sair");
    EXPECT_EQ(languageDispatcher().activeLanguage(), Portuguese);
    EXPECT_EQ(pick(ingles, "Sim", "Sí", "Yes"), "Yes");
    // Without a library, pick() follows the process's dispatcher, still in Portuguese.
    EXPECT_EQ(pick("Sim", "Sí", "Yes"), "Sim");
}

// Qt's own texts and formats follow the session's language: the standard buttons of its
// dialogs and the calendar's month and day names.
TEST(QtLanguage, StandardButtonsAndTheCalendarSpeakTheSessionsLanguage)
{
    // The last row uses an unknown number, 7, and expects the same as 1, Portuguese.
    const struct {
        int language;
        const char* cancel;
        const char* month;
        const char* day;
        const char* date;
    } cases[] = {
        {1, "Cancelar", "março", "segunda-feira", "15/03/2026"},
        {2, "Cancelar", "marzo", "lunes", "15/3/26"},
        {3, "Cancel", "March", "Monday", "3/15/26"},
        {7, "Cancelar", "março", "segunda-feira", "15/03/2026"},
    };
    // Holds the default locale from before the loop, since applyQtLanguage replaces it.
    const QLocale antes;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        EXPECT_TRUE(applyQtLanguage(c.language));
        // Built anew after each change, so that its button takes its text in the language just
        // set.
        QDialogButtonBox box(QDialogButtonBox::Cancel);
        // A style may put a shortcut mark in the caption, so it is taken out before comparing.
        EXPECT_EQ(box.button(QDialogButtonBox::Cancel)->text().remove(u'&'), QString::fromUtf8(c.cancel));
        EXPECT_EQ(QLocale().monthName(3), QString::fromUtf8(c.month));
        // Qt numbers the days from 1 for Monday to 7 for Sunday.
        EXPECT_EQ(QLocale().dayName(1), QString::fromUtf8(c.day));
        EXPECT_EQ(QLocale().toString(QDate(2026, 3, 15), QLocale::ShortFormat), QString::fromUtf8(c.date));
    }
    applyQtLanguage(3);
    // Has to come after applyQtLanguage, which would otherwise set the default locale once more.
    QLocale::setDefault(antes);
}
