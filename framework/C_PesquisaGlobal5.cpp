/*
 * Builds the fifth-generation look-up on the shared marker search, with ROWID hidden from the
 * user. Open may add a first sort, fills the panel and runs the window modally; B_Localiza, F3 and
 * Enter in the search box go through B_LocalizaClick, which searches and confirms a lone row at
 * once. Tag carries the chosen style from Open to FormShow.
 */
#include "framework/C_PesquisaGlobal5.h"

#include "platform/ui/Dialogs.h"

#include <QComboBox>
#include <QLineEdit>

namespace talvo::framework {

TF_PesquisaGlobal5* F_PesquisaGlobal5 = nullptr;

namespace {

bool ehRowid(const QString& nome)
{
    return nome.compare(QLatin1String("ROWID"), Qt::CaseInsensitive) == 0;
}

} // namespace

TF_PesquisaGlobal5::TF_PesquisaGlobal5(QWidget* parent) : PesquisaMarcadores(operadoresPesquisa5(), parent)
{
    setObjectName(QStringLiteral("F_PesquisaGlobal5"));
    B_Localiza = criaLocaliza([this](QObject* s) { B_LocalizaClick(s); });
    montaPainel(nullptr);
    DBGrid1 = new dataaware::TDBGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    ligaGrade(DBGrid1);

    // ROWID travels with the rows but is never shown.
    Query->AfterOpen = [](db::DataSet& ds) {
        // Each search or sort opens the query anew, so the hiding is done again every time; the
        // layout is announced once, and just when a field was hidden.
        bool escondeu = false;
        for (const auto& f : ds.Fields())
            if (ehRowid(f->FieldName())) {
                f->SetVisible(false);
                escondeu = true;
            }
        if (escondeu)
            ds.notifyLayout();
    };
    OnShow = [this](QObject* s) { FormShow(s); };
    OnKeyPress = [this](QObject* s, QChar& k) { FormKeyPress(s, k); };
}

QVariant TF_PesquisaGlobal5::Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator,
                                  pgStyle Style, const QString& OrderField)
{
    struct Fecha {
        db::Query* q;
        ~Fecha() { q->Close(); }
    } fecha{Query};
    QStringList ordem;
    // A blank OrderField leaves the text without a first sort.
    if (!OrderField.trimmed().isEmpty())
        ordem << QStringLiteral("ORDER BY ") + nomeEntreAspas(OrderField.trimmed());
    montaTexto(SQL, ordem);
    Query->Open();
    const bool comPesquisa = Style == pgWordSearch;
    mostraPesquisa(comPesquisa, B_Localiza);
    Tag = comPesquisa ? 1 : 0;
    if (comPesquisa) {
        preencheColunas();
        int rowid = -1;
        for (int i = 0; i < ComboBox1->count(); ++i)
            if (ehRowid(ComboBox1->itemText(i)))
                rowid = i;
        // DefaultField counts ROWID: select first, then take ROWID out of the list.
        selecionaPadroes(DefaultField, DefaultOperator);
        // For columns ROWID, A, B and DefaultField 2, A is selected at index 1 and stays selected
        // at index 0 after the removal.
        if (rowid >= 0)
            ComboBox1->removeItem(rowid);
    }
    return respostaModal(ResultField);
}

void TF_PesquisaGlobal5::B_LocalizaClick(QObject*)
{
    Pesquisa();
    confirmaUnico();
}

void TF_PesquisaGlobal5::FormShow(QObject*)
{
    if (Tag == 1) {
        Word_Search->setFocus();
        // The word of the last search is kept and selected, so typing replaces it.
        Word_Search->selectAll();
    } else {
        DBGrid1->setFocus();
    }
}

void TF_PesquisaGlobal5::FormKeyPress(QObject*, QChar& Key)
{
    enterPesquisa5(Key, [this] { B_LocalizaClick(this); });
}

} // namespace talvo::framework
