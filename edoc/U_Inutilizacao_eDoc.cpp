#include "edoc/U_Inutilizacao_eDoc.h"

#include "frame/U_RotinasBanco.h"
#include "platform/dataaware/DBGrid.h"
#include "platform/dataaware/DataSource.h"
#include "platform/dataaware/StdCtrls.h"
#include "platform/db/Database.h"
#include "platform/db/Param.h"
#include "platform/db/Query.h"
#include "platform/ui/Dialogs.h"

#include <QFormLayout>
#include <QVBoxLayout>

namespace talvo::edoc {

namespace {

double g_notaServicoEletronica = 0;
QString g_protocolo;
QString g_retorno;

// An edit's number; Null when empty or not a number.
QVariant numero(const dataaware::TEdit* e)
{
    bool ok = false;
    const qlonglong n = e->text().trimmed().toLongLong(&ok);
    return ok ? QVariant(n) : QVariant();
}

} // namespace

void TF_Inutilizacao_eDoc::setarTipoInutilizacao(double pnota_servico_eletronica)
{
    g_notaServicoEletronica = pnota_servico_eletronica;
}

double TF_Inutilizacao_eDoc::tipoInutilizacao()
{
    return g_notaServicoEletronica;
}

QString TF_Inutilizacao_eDoc::protocolo()
{
    return g_protocolo;
}

QString TF_Inutilizacao_eDoc::retorno()
{
    return g_retorno;
}

TF_Inutilizacao_eDoc::TF_Inutilizacao_eDoc(QWidget* parent) : framework::TF_DetailGrid5(parent)
{
    setObjectName(QStringLiteral("F_Inutilizacao_eDoc"));
    SetCaption(QStringLiteral("Inutilização"));
    B_Novo->setVisible(false);
    B_Grava->setText(QStringLiteral("&Inutilizar"));
    B_Grava->setToolTip(QStringLiteral("Inutiliza faixa de numeração"));
    inutilizacao_ = std::make_unique<Inutilizacao>(
        nullptr,
        g_notaServicoEletronica != 0 ? TipoInutilizacao::NFSe : TipoInutilizacao::NFe);

    auto* corpo = new QWidget(this);
    auto* v = new QVBoxLayout(corpo);
    auto* f = new QFormLayout;
    const auto edit = [&](const char* nome, const QString& rotulo) {
        auto* e = new dataaware::TEdit(corpo);
        e->setObjectName(QString::fromLatin1(nome));
        f->addRow(rotulo, e);
        connect(e, &QLineEdit::textEdited, this, [this] {
            if (!linhaIniciada_) {
                linhaIniciada_ = true;
                operacaoLinha_ = cmbOperacao->currentIndex() < 0 ? 1 : cmbOperacao->currentIndex();
            }
        });
        return e;
    };
    DBEdit1 = edit("DBEdit1", QStringLiteral("Série"));
    DBEdit1->SetMaxLength(3);
    DBEdit2 = edit("DBEdit2", QStringLiteral("Faixa Inicial"));
    DBEdit3 = edit("DBEdit3", QStringLiteral("Faixa Final"));
    DBEdit4 = edit("DBEdit4", QStringLiteral("Motivo"));
    DBEdit4->SetMaxLength(60);
    cmbOperacao = new dataaware::TComboBox(corpo);
    cmbOperacao->setObjectName(QStringLiteral("cmbOperacao"));
    cmbOperacao->SetItems({QStringLiteral("0 - Entrada"), QStringLiteral("1 - Saída")});
    cmbOperacao->setCurrentIndex(1);
    // The operation is chosen with the mouse only.
    cmbOperacao->installEventFilter(this);
    f->addRow(QStringLiteral("Operação"), cmbOperacao);
    v->addLayout(f);

    Q_Inutilizacoes = new db::Query(this);
    Q_Inutilizacoes->setObjectName(QStringLiteral("Q_Inutilizacoes"));
    Q_Inutilizacoes->SetDatabaseName(QStringLiteral("Data_Base"));
    Q_Inutilizacoes->SQL().setLines({Inutilizacao::sqlHistorico(TipoInutilizacao::NFe)});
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
                                     {QStringLiteral("USUARIO_CRIACAO"), QStringLiteral("Usuário")},
                                     {QStringLiteral("INDICADOR_OPERACAO"), QStringLiteral("Operação")}});
    v->addWidget(cxGrid1DBTableView1, 1);
    formLayout()->addWidget(corpo, 1);
    FirstTabField = DBEdit1;
    resize(720, 460);
}

TF_Inutilizacao_eDoc::~TF_Inutilizacao_eDoc() = default;

bool TF_Inutilizacao_eDoc::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == cmbOperacao && (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease))
        return true;
    return framework::TF_DetailGrid5::eventFilter(watched, event);
}

void TF_Inutilizacao_eDoc::abreHistorico()
{
    Q_Inutilizacoes->Close();
    Q_Inutilizacoes->ParamByName(QStringLiteral("codigo_empresa"))->SetValue(frame::EmpresaAtual());
    Q_Inutilizacoes->ParamByName(QStringLiteral("nota_servico_eletronica"))->SetValue(g_notaServicoEletronica != 0 ? 1 : 0);
    Q_Inutilizacoes->Open();
}

void TF_Inutilizacao_eDoc::FormShow(QObject* Sender)
{
    framework::TF_DetailGrid5::FormShow(Sender);
    abreHistorico();
}

void TF_Inutilizacao_eDoc::B_GravaClick(QObject*)
{
    if (ui::MessageDlg(QStringLiteral("Deseja realmente Inutilizar essa faixa de numeração?"), ui::mtConfirmation,
                       ui::mbYesNo)
        != ui::mrYes)
        return;
    inutiliza();
}

void TF_Inutilizacao_eDoc::inutiliza()
{
    Inutilizacao& i = *inutilizacao_;
    i.entrada.serie = numero(DBEdit1);
    i.entrada.numeroInicial = numero(DBEdit2);
    i.entrada.numeroFinal = numero(DBEdit3);
    i.entrada.motivo = DBEdit4->text();
    i.entrada.indicadorOperacao = linhaIniciada_ ? operacaoLinha_ : (cmbOperacao->currentIndex() < 0 ? 1 : cmbOperacao->currentIndex());
    i.codigoEmpresa = frame::EmpresaAtual();
    if (!i.inutiliza())
        return;
    g_protocolo = i.protocolo();
    g_retorno = i.retorno();
    for (dataaware::TEdit* e : {DBEdit1, DBEdit2, DBEdit3, DBEdit4})
        e->clear();
    linhaIniciada_ = false;
    abreHistorico();
}

} // namespace talvo::edoc
