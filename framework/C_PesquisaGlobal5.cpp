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
    B_Localiza = new dataaware::TSpeedButton(QStringLiteral("B_Localiza"), QStringLiteral("&Localizar"),
                                             QStringLiteral("Localiza um registro"), ToolBar1);
    ToolBar1->add(B_Localiza);
    B_Localiza->SetEnabled(false);
    montaPainel(nullptr);
    DBGrid1 = new dataaware::TDBGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    ligaGrade(DBGrid1);

    // ROWID travels with the rows but is never shown.
    Query->AfterOpen = [](db::DataSet& ds) {
        bool escondeu = false;
        for (const auto& f : ds.Fields())
            if (ehRowid(f->FieldName())) {
                f->SetVisible(false);
                escondeu = true;
            }
        if (escondeu)
            ds.notifyLayout();
    };
    connect(Word_Search, &QLineEdit::textChanged, this,
            [this](const QString& texto) { B_Localiza->SetEnabled(!texto.isEmpty()); });
    B_Localiza->OnClick = [this](QObject* s) { B_LocalizaClick(s); };
    Pesquisar1->OnClick = [this](QObject* s) { B_LocalizaClick(s); };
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
    if (!OrderField.trimmed().isEmpty())
        ordem << QStringLiteral("ORDER BY ") + nomeEntreAspas(OrderField.trimmed());
    montaTexto(SQL, ordem);
    Query->Open();
    const bool comPesquisa = Style == pgWordSearch;
    Panel_Pesquisa->setVisible(comPesquisa);
    B_Localiza->setVisible(comPesquisa);
    Pesquisar1->SetEnabled(comPesquisa);
    Tag = comPesquisa ? 1 : 0;
    if (comPesquisa) {
        preencheColunas();
        int rowid = -1;
        for (int i = 0; i < ComboBox1->count(); ++i)
            if (ehRowid(ComboBox1->itemText(i)))
                rowid = i;
        // DefaultField counts ROWID: select first, then take ROWID out of the list.
        selecionaPadroes(DefaultField, DefaultOperator);
        if (rowid >= 0)
            ComboBox1->removeItem(rowid);
    }
    if (ShowModal() != ui::mrOk || !Query->Active() || Query->IsEmpty())
        return {};
    if (ResultField < 1 || ResultField > Query->FieldCount())
        return {};
    return Query->Fields()[ResultField - 1]->Value();
}

void TF_PesquisaGlobal5::B_LocalizaClick(QObject*)
{
    Pesquisa();
    confirmaUnico();
}

void TF_PesquisaGlobal5::confirmaUnico()
{
    if (!Query->Active() || Query->IsEmpty())
        return;
    Query->First();
    if (Query->RecordCount() == 1)
        B_OKClick(this);
}

void TF_PesquisaGlobal5::FormShow(QObject*)
{
    if (Tag == 1) {
        Word_Search->setFocus();
        Word_Search->selectAll();
    } else {
        DBGrid1->setFocus();
    }
}

void TF_PesquisaGlobal5::FormKeyPress(QObject*, QChar& Key)
{
    if (Key != QChar(u'\r'))
        return;
    QWidget* ativo = ActiveControl();
    if (ativo == Word_Search) {
        Key = QChar();
        B_LocalizaClick(this);
        if (isVisible())
            DBGrid1->setFocus();
    } else if (noPainelPesquisa(ativo) || naGrade(ativo)) {
        Key = QChar();
        B_OKClick(this);
    }
}

} // namespace talvo::framework
