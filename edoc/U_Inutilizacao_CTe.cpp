#include "edoc/U_Inutilizacao_CTe.h"

#include "frame/U_RotinasBanco.h"
#include "framework/C_PesquisaGlobal5.h"
#include "platform/dataaware/DBGrid.h"
#include "platform/dataaware/DataSource.h"
#include "platform/dataaware/StdCtrls.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Param.h"
#include "platform/db/Query.h"
#include "platform/ui/Dialogs.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QVBoxLayout>

namespace talvo::edoc {

namespace {

QString g_protocolo;
QString g_retorno;

QVariant numero(const dataaware::TEdit* e)
{
    bool ok = false;
    const qlonglong n = e->text().trimmed().toLongLong(&ok);
    return ok ? QVariant(n) : QVariant();
}

std::unique_ptr<db::Query> consulta(const QString& sql)
{
    auto q = std::make_unique<db::Query>();
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SQL().setLines({sql});
    return q;
}

const QString kEmitentesCTe = QStringLiteral(
    "SELECT etd.codigo_entidade \"Emitente\", etd.nome \"Razão Social\", etd.id_entidade"
    "  FROM talvo_ven.entidade etd, talvo_ven.transportadora tr"
    " WHERE etd.id_entidade = tr.id_entidade AND tr.gerar_conhecimento_transporte = 1");

} // namespace

QString TF_Inutilizacao_CTe::protocolo()
{
    return g_protocolo;
}

QString TF_Inutilizacao_CTe::retorno()
{
    return g_retorno;
}

TF_Inutilizacao_CTe::TF_Inutilizacao_CTe(QWidget* parent) : framework::TF_DetailGrid5(parent)
{
    setObjectName(QStringLiteral("F_Inutilizacao_CTe"));
    SetCaption(QStringLiteral("Inutilização CTe"));
    B_Novo->setVisible(false);
    B_Grava->setText(QStringLiteral("&Inutilizar"));
    B_Grava->setToolTip(QStringLiteral("Inutiliza faixa de numeração"));
    inutilizacao_ = std::make_unique<Inutilizacao>(nullptr, TipoInutilizacao::CTe);

    auto* corpo = new QWidget(this);
    auto* v = new QVBoxLayout(corpo);
    auto* f = new QFormLayout;
    Q_Empresa = new db::Query(this);
    Q_Empresa->setObjectName(QStringLiteral("Q_Empresa"));
    Q_Empresa->SetDatabaseName(QStringLiteral("Data_Base"));
    Q_Empresa->SQL().setLines({QStringLiteral(
        "SELECT codigo_empresa \"Empresa\", '(' || TO_CHAR(codigo_empresa, '09') || ') ' || razao_social \"Razão Social\""
        "  FROM talvo_fis.empresa"
        " WHERE codigo_empresa IN (SELECT codigo_empresa FROM talvo.empresas_permitidas)"
        " ORDER BY \"Razão Social\"")});
    DBLookupComboBox1 = new dataaware::TComboBox(corpo);
    DBLookupComboBox1->setObjectName(QStringLiteral("DBLookupComboBox1"));
    connect(DBLookupComboBox1, qOverload<int>(&QComboBox::activated), this, [this](int) {
        atualizaGrid();
        setarEmitenteDefault();
    });
    f->addRow(QStringLiteral("Empresa"), DBLookupComboBox1);

    auto* linhaEmitente = new QHBoxLayout;
    edtEmitente = new dataaware::TEdit(corpo);
    edtEmitente->setObjectName(QStringLiteral("edtEmitente"));
    edtEmitente->setText(QStringLiteral("0"));
    edtEmitente->setValidator(new QIntValidator(0, 999999999, edtEmitente));
    edtEmitente->OnExit = [this](QObject*) { edtEmitenteExit(); };
    sbEmitente = new dataaware::TSpeedButton(corpo);
    sbEmitente->setObjectName(QStringLiteral("sbEmitente"));
    sbEmitente->setText(QStringLiteral("..."));
    connect(sbEmitente, &QAbstractButton::clicked, this, [this] { sbEmitenteClick(); });
    edtEmitente->OnKeyDown = [this](QObject*, ui::Word& Key, ui::TShiftState) {
        if (Key == ui::VK_F3)
            sbEmitente->Click();
    };
    lblEmitente = new QLabel(corpo);
    lblEmitente->setObjectName(QStringLiteral("lblEmitente"));
    linhaEmitente->addWidget(edtEmitente);
    linhaEmitente->addWidget(sbEmitente);
    linhaEmitente->addWidget(lblEmitente, 1);
    f->addRow(QStringLiteral("Emitente"), linhaEmitente);

    const auto edit = [&](const char* nome, const QString& rotulo) {
        auto* e = new dataaware::TEdit(corpo);
        e->setObjectName(QString::fromLatin1(nome));
        f->addRow(rotulo, e);
        return e;
    };
    DBEdit1 = edit("DBEdit1", QStringLiteral("Série"));
    DBEdit1->SetMaxLength(3);
    DBEdit2 = edit("DBEdit2", QStringLiteral("Faixa Inicial"));
    DBEdit3 = edit("DBEdit3", QStringLiteral("Faixa Final"));
    DBEdit4 = edit("DBEdit4", QStringLiteral("Motivo"));
    DBEdit4->SetMaxLength(60);
    v->addLayout(f);

    Q_Inutilizacoes = new db::Query(this);
    Q_Inutilizacoes->setObjectName(QStringLiteral("Q_Inutilizacoes"));
    Q_Inutilizacoes->SetDatabaseName(QStringLiteral("Data_Base"));
    Q_Inutilizacoes->SQL().setLines({Inutilizacao::sqlHistorico(TipoInutilizacao::CTe)});
    dsInutilizacoes_ = new dataaware::DataSource(this);
    dsInutilizacoes_->SetDataSet(Q_Inutilizacoes);
    cxGrid1DBTableView1 = new dataaware::DataGrid(corpo);
    cxGrid1DBTableView1->setObjectName(QStringLiteral("cxGrid1DBTableView1"));
    cxGrid1DBTableView1->SetReadOnly(true);
    cxGrid1DBTableView1->SetDataSource(dsInutilizacoes_);
    cxGrid1DBTableView1->SetColumns({{QStringLiteral("SERIE"), QStringLiteral("Série")},
                                     {QStringLiteral("NUMERO_INICIAL"), QStringLiteral("Faixa Inicial")},
                                     {QStringLiteral("NUMERO_FINAL"), QStringLiteral("Faixa Final")},
                                     {QStringLiteral("MOTIVO_FORMATADO"), QStringLiteral("Motivo")},
                                     {QStringLiteral("DATA_CRIACAO"), QStringLiteral("Data")},
                                     {QStringLiteral("NUMERO_PROTOCOLO"), QStringLiteral("Protocolo")},
                                     {QStringLiteral("USUARIO_CRIACAO"), QStringLiteral("Usuário")}});
    v->addWidget(cxGrid1DBTableView1, 1);
    formLayout()->addWidget(corpo, 1);
    FirstTabField = DBEdit1;
    resize(720, 480);
}

TF_Inutilizacao_CTe::~TF_Inutilizacao_CTe() = default;

QVariant TF_Inutilizacao_CTe::empresaEscolhida() const
{
    return DBLookupComboBox1->currentData();
}

void TF_Inutilizacao_CTe::escolheEmpresa(const QVariant& codigo)
{
    const int i = DBLookupComboBox1->findData(codigo.toLongLong());
    DBLookupComboBox1->setCurrentIndex(i);
}

void TF_Inutilizacao_CTe::FormShow(QObject* Sender)
{
    framework::TF_DetailGrid5::FormShow(Sender);
    Q_Empresa->Close();
    Q_Empresa->Open();
    DBLookupComboBox1->clear();
    for (Q_Empresa->First(); !Q_Empresa->Eof(); Q_Empresa->Next())
        DBLookupComboBox1->addItem(Q_Empresa->Fields()[1]->AsString(), Q_Empresa->Fields()[0]->Value().toLongLong());
    escolheEmpresa(frame::EmpresaAtual());
    if (!inutilizacao_->entrada.idEntidadeEmit.isNull())
        atualizaGrid();
    if (vEmitente == 0) {
        setarEmitenteDefault();
    } else {
        edtEmitente->setText(QString::number(static_cast<qlonglong>(vEmitente)));
        edtEmitenteExit();
        DBEdit1->setFocus();
    }
}

void TF_Inutilizacao_CTe::atualizaGrid()
{
    Q_Inutilizacoes->Close();
    Q_Inutilizacoes->ParamByName(QStringLiteral("id_entidade_emit"))->SetValue(inutilizacao_->entrada.idEntidadeEmit);
    Q_Inutilizacoes->Open();
}

void TF_Inutilizacao_CTe::setarEmitenteDefault()
{
    emitenteDefault_ = 0;
    auto q = consulta(QStringLiteral(
        "SELECT e.codigo_empresa, en.id_entidade, en.codigo_entidade"
        "  FROM talvo_fis.empresa e, talvo_ven.entidade en"
        " WHERE talvo.so_alfanumerico(e.cgc) = talvo.so_alfanumerico(en.cpf_cnpj)"
        "   AND EXISTS (SELECT 1 FROM talvo_ven.transportadora t"
        "                WHERE t.id_entidade = en.id_entidade AND t.gerar_conhecimento_transporte = 1)"
        "   AND e.codigo_empresa = :codigo_empresa"));
    q->ParamByName(QStringLiteral("codigo_empresa"))->SetValue(empresaEscolhida());
    q->Open();
    if (q->IsEmpty())
        return;
    inutilizacao_->entrada.idEntidadeEmit = q->FieldByName(QStringLiteral("id_entidade"))->Value();
    emitenteDefault_ = q->FieldByName(QStringLiteral("id_entidade"))->AsFloat();
    if (numero(edtEmitente).toLongLong() == 0)
        edtEmitente->setText(q->FieldByName(QStringLiteral("codigo_entidade"))->AsString());
    edtEmitenteExit();
}

void TF_Inutilizacao_CTe::edtEmitenteExit()
{
    const QVariant codigo = numero(edtEmitente);
    if (codigo.toLongLong() != 0) {
        auto nome = consulta(QStringLiteral("SELECT etd.nome FROM talvo_ven.entidade etd, talvo_ven.transportadora tr"
                                            " WHERE etd.codigo_entidade = :codigo AND etd.id_entidade = tr.id_entidade"
                                            "   AND tr.gerar_conhecimento_transporte = 1"));
        nome->ParamByName(QStringLiteral("codigo"))->SetValue(codigo);
        nome->Open();
        lblEmitente->setText(nome->IsEmpty() ? QString() : nome->Fields()[0]->AsString());
    }
    auto q = consulta(QStringLiteral("SELECT etd.id_entidade, etd.nome FROM talvo_ven.entidade etd, talvo_ven.transportadora tr"
                                     " WHERE etd.codigo_entidade = :codigo AND etd.id_entidade = tr.id_entidade"
                                     "   AND tr.gerar_conhecimento_transporte = 1"));
    q->ParamByName(QStringLiteral("codigo"))->SetValue(codigo);
    q->Open();
    inutilizacao_->entrada.idEntidadeEmit = q->IsEmpty() ? QVariant() : q->Fields()[0]->Value();
    atualizaGrid();
}

void TF_Inutilizacao_CTe::sbEmitenteClick()
{
    edtEmitente->setFocus();
    framework::TF_PesquisaGlobal5 pesquisa(this);
    const QVariant id = pesquisa.Open(kEmitentesCTe, 3, 2, 3, framework::pgWordSearch, QStringLiteral("\"Razão Social\""));
    if (!id.isNull()) {
        auto q = consulta(QStringLiteral("SELECT codigo_entidade FROM talvo_ven.entidade WHERE id_entidade = :id"));
        q->ParamByName(QStringLiteral("id"))->SetValue(id);
        q->Open();
        if (!q->IsEmpty())
            edtEmitente->setText(q->Fields()[0]->AsString());
    }
    edtEmitenteExit();
}

void TF_Inutilizacao_CTe::B_GravaClick(QObject*)
{
    if (ui::MessageDlg(QStringLiteral("Deseja realmente Inutilizar essa faixa de numeração?"), ui::mtConfirmation,
                       ui::mbYesNo)
        != ui::mrYes)
        return;
    inutiliza();
}

void TF_Inutilizacao_CTe::inutiliza()
{
    Inutilizacao& i = *inutilizacao_;
    i.entrada.serie = numero(DBEdit1);
    i.entrada.numeroInicial = numero(DBEdit2);
    i.entrada.numeroFinal = numero(DBEdit3);
    i.entrada.motivo = DBEdit4->text();
    i.codigoEmpresa = empresaEscolhida();
    i.semEmpresa = emitenteDefault_ == 0;
    if (!i.inutiliza())
        return;
    g_protocolo = i.protocolo();
    g_retorno = i.retorno();
    for (dataaware::TEdit* e : {DBEdit1, DBEdit2, DBEdit3, DBEdit4})
        e->clear();
    atualizaGrid();
}

} // namespace talvo::edoc
