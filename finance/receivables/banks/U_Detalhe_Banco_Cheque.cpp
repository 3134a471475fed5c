/*
 * Builds small windows that each edit the line and column at which one part of a cheque is
 * printed. A shared base creates the two spin edits from the field names passed by the subclass
 * and binds them to the data source of the bank row, so no window keeps a copy of the values. Most
 * subclasses only supply names and fields; those for the year and the due date add a third row
 * through the protected corpo_ and grade_. On leaving, the active control is released first, so
 * that a value still being typed is not left behind.
 */
#include "finance/receivables/banks/U_Detalhe_Banco_Cheque.h"

#include "frame/U_DataModule_Library.h"

#include <QGridLayout>
#include <QLabel>

namespace talvo::finance {

namespace {

// Used for accented text, whose literal is decoded as UTF-8.
QString S(const char* texto)
{
    return QString::fromUtf8(texto);
}

// Makes one position field bound to the bank row. The range runs from -9999 to 9999, so negative
// positions can be entered as well.
dataaware::TDBSpinEdit* posicao(QWidget* dono, const char* nome, dataaware::DataSource* banco, const QString& campo)
{
    auto* e = new dataaware::TDBSpinEdit(dono);
    e->setObjectName(QString::fromLatin1(nome));
    e->SetMinValue(-9999);
    e->SetMaxValue(9999);
    e->SetDataSource(banco);
    e->SetDataField(campo);
    return e;
}

} // namespace

// `nome` identifies the window and `linha` and `coluna` name the bank fields. The field names are
// not checked here, so a subclass has to pass names that exist in the bank dataset.
TF_Detalhe_Banco_Cheque::TF_Detalhe_Banco_Cheque(QWidget* parent, const QString& nome, const QString& titulo,
                                                 dataaware::DataSource* banco, const QString& linha,
                                                 const QString& coluna)
    : framework::TF_Single_Form(parent)
{
    setObjectName(nome);
    SetCaption(titulo);
    // Kept as members because subclass constructors, which run after this one, add their own
    // widgets to the same grid.
    corpo_ = new QWidget(this);
    grade_ = new QGridLayout(corpo_);
    edLinha = posicao(corpo_, "edLinha", banco, linha);
    edColuna = posicao(corpo_, "edColuna", banco, coluna);
    grade_->addWidget(new QLabel(QStringLiteral("Linha"), corpo_), 0, 0);
    grade_->addWidget(edLinha, 0, 1);
    grade_->addWidget(new QLabel(QStringLiteral("Coluna"), corpo_), 1, 0);
    grade_->addWidget(edColuna, 1, 1);
    grade_->setColumnStretch(1, 1);
    // The spare height goes to row 4, below the row 2 that two subclasses fill, so the fields stay
    // together at the top.
    grade_->setRowStretch(4, 1);
    formLayout()->addWidget(corpo_, 1);
    resize(320, 180);
}

void TF_Detalhe_Banco_Cheque::FormShow(QObject* Sender)
{
    TF_Single_Form::FormShow(Sender);
    // Has to follow the base call, so that nothing done there takes the focus away again.
    edLinha->setFocus(Qt::OtherFocusReason);
}

void TF_Detalhe_Banco_Cheque::B_SairClick(QObject* Sender)
{
    // Dropping the active control makes the focused editor lose the focus, which is when it hands
    // over its text. The base call closes the window, so this must come before it.
    SetActiveControl(nullptr);
    TF_Single_Form::B_SairClick(Sender);
}

// Pure configuration, as in the next four classes: the behaviour is that of the base, and only the
// object name, the caption and the pair of fields differ.
TF_Detalhe_Banco_Cheque_Valores::TF_Detalhe_Banco_Cheque_Valores(QWidget* parent, dataaware::DataSource* banco)
    : TF_Detalhe_Banco_Cheque(parent, QStringLiteral("F_Detalhe_Banco_Cheque_Valores"), QStringLiteral("Detalhes do Valor..."),
                              banco, QStringLiteral("LINHA_VALOR"), QStringLiteral("COLUNA_VALOR"))
{
}

TF_Detalhe_Banco_Cheque_Extenso::TF_Detalhe_Banco_Cheque_Extenso(QWidget* parent, dataaware::DataSource* banco)
    : TF_Detalhe_Banco_Cheque(parent, QStringLiteral("F_Detalhe_Banco_Cheque_Extenso"),
                              QStringLiteral("Detalhes do Extenso 1..."), banco, QStringLiteral("LINHA_EXTENSO1"),
                              QStringLiteral("COLUNA_EXTENSO1"))
{
}

TF_Detalhe_Banco_Cheque_Extenso2::TF_Detalhe_Banco_Cheque_Extenso2(QWidget* parent, dataaware::DataSource* banco)
    : TF_Detalhe_Banco_Cheque(parent, QStringLiteral("F_Detalhe_Banco_Cheque_Extenso2"),
                              QStringLiteral("Detalhes do Extenso 2..."), banco, QStringLiteral("LINHA_EXTENSO2"),
                              QStringLiteral("COLUNA_EXTENSO2"))
{
}

TF_Detalhe_Banco_Cheque_Nominal::TF_Detalhe_Banco_Cheque_Nominal(QWidget* parent, dataaware::DataSource* banco)
    : TF_Detalhe_Banco_Cheque(parent, QStringLiteral("F_Detalhe_Banco_Cheque_Nominal"),
                              QStringLiteral("Detalhes do Nominal..."), banco, QStringLiteral("LINHA_NOMINAL"),
                              QStringLiteral("COLUNA_NOMINAL"))
{
}

TF_Detalhe_Banco_Cheque_Data::TF_Detalhe_Banco_Cheque_Data(QWidget* parent, dataaware::DataSource* banco)
    : TF_Detalhe_Banco_Cheque(parent, QStringLiteral("F_Detalhe_Banco_Cheque_Data"),
                              QStringLiteral("Detalhes da Cidade e Data..."), banco, QStringLiteral("LINHA_DATA"),
                              QStringLiteral("COLUNA_DATA"))
{
}

// Adds the number of digits of the year to the position. The choice is stored in
// ANO_QUANTIDADE_CASAS.
TF_Detalhe_Banco_Cheque_Ano::TF_Detalhe_Banco_Cheque_Ano(QWidget* parent, dataaware::DataSource* banco)
    : TF_Detalhe_Banco_Cheque(parent, QStringLiteral("F_Detalhe_Banco_Cheque_Ano"), QStringLiteral("Detalhes do Ano..."),
                              banco, QStringLiteral("LINHA_ANO"), QStringLiteral("COLUNA_ANO"))
{
    Q_QtdCaracteres = new db::Query(this);
    Q_QtdCaracteres->setObjectName(QStringLiteral("Q_QtdCaracteres"));
    Q_QtdCaracteres->SetDatabase(&frame::Data_Base());
    // The two options are constant rows selected from DUAL, so no table holds them. Choosing "2 -
    // AA" stores 2 and "4 - AAAA" stores 4.
    Q_QtdCaracteres->SQL().setLines({
        QStringLiteral("SELECT 4 CODIGO, '4 - AAAA' DESCRICAO FROM DUAL"),
        QStringLiteral("UNION ALL"),
        QStringLiteral("SELECT 2 CODIGO, '2 - AA' DESCRICAO FROM DUAL"),
    });
    DS_QtdCaracteres = new dataaware::DataSource(this);
    DS_QtdCaracteres->setObjectName(QStringLiteral("DS_QtdCaracteres"));
    DS_QtdCaracteres->SetDataSet(Q_QtdCaracteres);
    cbQtdCaracteres = new dataaware::TDBLookupComboBox(corpo_);
    cbQtdCaracteres->setObjectName(QStringLiteral("cbQtdCaracteres"));
    // Two sources meet in this control: `banco` is the row that receives the code, and
    // DS_QtdCaracteres supplies the list to choose from.
    cbQtdCaracteres->SetDataSource(banco);
    cbQtdCaracteres->SetDataField(QStringLiteral("ANO_QUANTIDADE_CASAS"));
    cbQtdCaracteres->SetListSource(DS_QtdCaracteres);
    cbQtdCaracteres->SetKeyField(QStringLiteral("CODIGO"));
    cbQtdCaracteres->SetListField(QStringLiteral("DESCRICAO"));
    grade_->addWidget(new QLabel(QStringLiteral("Qtd. Caracteres"), corpo_), 2, 0);
    grade_->addWidget(cbQtdCaracteres, 2, 1);
}

void TF_Detalhe_Banco_Cheque_Ano::FormShow(QObject* Sender)
{
    // The list is reopened on each show, and before the base version, so the options are loaded by
    // the time the window takes the focus.
    Q_QtdCaracteres->Close();
    Q_QtdCaracteres->Open();
    TF_Detalhe_Banco_Cheque::FormShow(Sender);
}

TF_Detalhe_Banco_Cheque_Vencimento::TF_Detalhe_Banco_Cheque_Vencimento(QWidget* parent, dataaware::DataSource* banco)
    : TF_Detalhe_Banco_Cheque(parent, QStringLiteral("F_Detalhe_Banco_Cheque_Vencimento"),
                              QStringLiteral("Detalhes Vencimento"), banco, QStringLiteral("LINHA_VENCIMENTO"),
                              QStringLiteral("COLUNA_VENCIMENTO"))
{
    // Unlike the positions, this is free text, stored in DESCRICAO_VENCIMENTO of the same bank
    // row.
    edDescricao = new dataaware::TDBEdit(corpo_);
    edDescricao->setObjectName(QStringLiteral("edDescricao"));
    edDescricao->SetDataSource(banco);
    edDescricao->SetDataField(QStringLiteral("DESCRICAO_VENCIMENTO"));
    grade_->addWidget(new QLabel(S("Descrição"), corpo_), 2, 0);
    grade_->addWidget(edDescricao, 2, 1);
}

// The due-date editor has only the framework's show: the focus stays where the framework puts it.
void TF_Detalhe_Banco_Cheque_Vencimento::FormShow(QObject* Sender)
{
    // Naming TF_Single_Form skips the version of the direct base class, which would move the focus
    // to edLinha.
    TF_Single_Form::FormShow(Sender);
}

} // namespace talvo::finance
