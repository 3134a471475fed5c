// The "Boleto" page of the title editor: the slips stored for the title and the
// actions on them (view, a new slip, e-mail, complementary and substitute slips),
// and the titles window's slip run over the ticked titles, which drives the same
// "Atualizar" with the batch flag set.

#include "finance/receivables/slips/U_EdocImpressaoBoleto.h"
#include "finance/receivables/titles/RegrasBoletoTitulo.h"
#include "finance/receivables/titles/U_Titulo_Receber_Novo.h"
#include "finance/receivables/titles/U_Titulo_Receber_Novo_Detalhe.h"
#include "finance/receivables/titles/U_Titulo_Receber_Novo_Detalhe_Boleto.h"
#include "finance/receivables/titles/U_Titulo_Receber_Novo_Detalhe_Boleto_Complementar.h"
#include "finance/receivables/titles/PaginasTituloApoio.h"
#include "frame/U_DataModule_Library.h"
#include "frame/U_Desktop.h"
#include "frame/U_PermissaoBoleto.h"
#include "frame/U_RotinasBanco.h"
#include "frame_windows/U_Notify.h"
#include "platform/format/Numbers.h"
#include "platform/ui/Dialogs.h"

#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include <memory>
#include <stdexcept>

namespace talvo::finance {

using paginas_titulo::consulta;

namespace {

void reabre(db::Query* q, const QString& parametro, double chave)
{
    q->Close();
    q->ParamByName(parametro)->SetAsFloat(chave);
    q->Open();
}

void excluiInconsistencias(double chave)
{
    db::Query q;
    q.SetDatabase(&frame::Data_Base());
    q.SQL().setLines({"DELETE FROM TALVO_FIN.TITULO_RECEB_INCONSISTENCIA WHERE SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL"});
    q.ParamByName(QStringLiteral("SEQUENCIAL"))->SetAsFloat(chave);
    q.ExecSQL();
}

QString numeroContaTitulo(double contaTitulo)
{
    return frame::BuscaCampoTabela(QStringLiteral("TALVO_FIN.CONTA_CORRENTE"), QStringLiteral("NUMERO_CONTA"),
                                   QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"), QString(), contaTitulo)
        .toString();
}

// A run-ending refusal of a batch row: the whole run stops with its text.
struct FimDoLote : std::runtime_error {
    using std::runtime_error::runtime_error;
};

} // namespace

void TF_Titulo_Receber_Novo_Detalhe::criaPaginaBoleto()
{
    updTituloReceberBoleto = new db::UpdateSQL(this);
    updTituloReceberBoleto->setObjectName(QStringLiteral("updTituloReceberBoleto"));
    updTituloReceberBoleto->InsertSQL().setLines(
        {QStringLiteral("INSERT INTO TALVO_FIN.TITULO_RECEBER_BOLETO (ID_TITULO_RECEBER_BOLETO, SEQUENCIAL_TITULO_RECEBER,"),
         QStringLiteral("  BOLETO_IMPRESSO, USUARIO_CRIACAO, DATA_CRIACAO, ORIGEM, VALOR_BOLETO)"),
         QStringLiteral("VALUES (:ID_TITULO_RECEBER_BOLETO, :SEQUENCIAL_TITULO_RECEBER, :BOLETO_IMPRESSO, :USUARIO_CRIACAO,"),
         QStringLiteral("  :DATA_CRIACAO, :ORIGEM, :VALOR_BOLETO)")});
    updTituloReceberBoleto->ModifySQL().setLines(
        {QStringLiteral("UPDATE TALVO_FIN.TITULO_RECEBER_BOLETO SET SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER,"),
         QStringLiteral("  BOLETO_IMPRESSO = :BOLETO_IMPRESSO, USUARIO_CRIACAO = :USUARIO_CRIACAO, DATA_CRIACAO = :DATA_CRIACAO,"),
         QStringLiteral("  ORIGEM = :ORIGEM, VALOR_BOLETO = :VALOR_BOLETO"),
         QStringLiteral(" WHERE ID_TITULO_RECEBER_BOLETO = :OLD_ID_TITULO_RECEBER_BOLETO")});
    updTituloReceberBoleto->DeleteSQL().setLines(
        {QStringLiteral("DELETE FROM TALVO_FIN.TITULO_RECEBER_BOLETO WHERE ID_TITULO_RECEBER_BOLETO = :OLD_ID_TITULO_RECEBER_BOLETO")});
    qryTituloReceberBoleto->SetUpdateObject(updTituloReceberBoleto);
    qryTituloReceberBoleto->AfterOpen = [](db::DataSet& d) {
        if (db::Field* f = d.FindField(QStringLiteral("VALOR_BOLETO")))
            f->SetDisplayFormat(QStringLiteral(",0.00"));
    };
    dsTituloReceberBoleto = new dataaware::DataSource(this);
    dsTituloReceberBoleto->SetDataSet(qryTituloReceberBoleto);

    Q_InstrucaoValor = consulta(
        this, "Q_InstrucaoValor",
        {QStringLiteral("SELECT IT.SEQUENCIAL_INSTRUCAO_RECEBER, IT.CODIGO_INSTRUCAO_COBRANCA"),
         QStringLiteral("  FROM TALVO_FIN.INSTRUCAO_TITULO IT, TALVO_FIN.INSTRUCAO_COBRANCA IC"),
         QStringLiteral(" WHERE IC.CODIGO_INSTRUCAO_COBRANCA = IT.CODIGO_INSTRUCAO_COBRANCA"),
         QStringLiteral("   AND IC.CAMPO_MODIFICACAO = 'V'"),
         QStringLiteral("   AND IC.TIPO_COMPLEMENTO = 'N'"),
         QStringLiteral("   AND IC.ATUALIZA_TITULO = 1"),
         QStringLiteral("   AND IT.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER"),
         QStringLiteral("   AND EXISTS (SELECT 1 FROM TALVO_FIN.TITULO_RECEBER_BOLETO B"),
         QStringLiteral("                WHERE B.SEQUENCIAL_TITULO_RECEBER = IT.SEQUENCIAL_TITULO_RECEBER)")});
    Q_VerficaConversao = consulta(
        this, "Q_VerficaConversao",
        {QStringLiteral("SELECT SEQUENCIAL_CONVERSAO FROM TALVO_FIN.ITEM_CONVERSAO_RECEBER"),
         QStringLiteral(" WHERE SEQUENCIAL_TITULO_DESTINO = :SEQUENCIAL_TITULO_RECEBER AND ORIGEM = 'B'")});
    Q_RetiradaBanco = consulta(
        this, "Q_RetiradaBanco",
        {QStringLiteral("SELECT TALVO_FIN.PKG_TITULO_RECEBER.POSSUI_RETIRADA_BANCO(:SEQUENCIAL_TITULO_RECEBER) "
                        "POSSUI_RETIRADA_BANCO FROM DUAL")});

    auto* l = new QVBoxLayout(TabBoleto);
    l->setContentsMargins(4, 4, 4, 4);
    pnlBoletoBotao = new dataaware::TPanel(QStringLiteral("pnlBoletoBotao"), TabBoleto);
    auto* bl = new QHBoxLayout(pnlBoletoBotao);
    bl->setContentsMargins(0, 0, 0, 0);
    auto botao = [&](const char* nome, const char* texto) {
        auto* b = new dataaware::TSpeedButton(QString::fromLatin1(nome), QString::fromUtf8(texto), QString(), pnlBoletoBotao);
        b->setMinimumWidth(90);
        bl->addWidget(b);
        return b;
    };
    btnVisualizaBoleto = botao("btnVisualizaBoleto", "Visualiza");
    btnEnvia = botao("btnEnvia", "Envia");
    btnNovoBoleto = botao("btnNovoBoleto", "Atualizar");
    btnComplementar = botao("btnComplementar", "Complementar");
    btnSubstituirBoleto = botao("btnSubstituirBoleto", "Substituir");
    bl->addStretch(1);
    l->addWidget(pnlBoletoBotao);
    grdBoleto = new dataaware::TDBGrid(TabBoleto);
    grdBoleto->setObjectName(QStringLiteral("grdBoleto"));
    grdBoleto->SetDataSource(dsTituloReceberBoleto);
    grdBoleto->SetReadOnly(true);
    grdBoleto->SetColumns({{QStringLiteral("DESCRICAO_ORIGEM"), QStringLiteral("Origem")},
                           {QStringLiteral("DATA_CRIACAO"), QStringLiteral("Criação")},
                           {QStringLiteral("USUARIO_CRIACAO"), QStringLiteral("Usuário")},
                           {QStringLiteral("VALOR_BOLETO"), QStringLiteral("Valor Boleto")},
                           {QStringLiteral("JUSTIFICATIVA"), QStringLiteral("Justificativa")}});
    l->addWidget(grdBoleto, 1);

    // A disabled button does nothing, whoever clicks it.
    auto liga = [this](dataaware::TSpeedButton* b, void (TF_Titulo_Receber_Novo_Detalhe::*acao)(QObject*)) {
        b->OnClick = [this, b, acao](QObject* s) {
            if (b->isEnabled())
                (this->*acao)(s);
        };
    };
    liga(btnVisualizaBoleto, &TF_Titulo_Receber_Novo_Detalhe::btnVisualizaBoletoClick);
    liga(btnEnvia, &TF_Titulo_Receber_Novo_Detalhe::btnEnviaClick);
    liga(btnNovoBoleto, &TF_Titulo_Receber_Novo_Detalhe::btnNovoBoletoClick);
    liga(btnComplementar, &TF_Titulo_Receber_Novo_Detalhe::btnComplementarClick);
    liga(btnSubstituirBoleto, &TF_Titulo_Receber_Novo_Detalhe::btnSubstituirBoletoClick);
}

void TF_Titulo_Receber_Novo_Detalhe::AbreBoletos()
{
    reabre(qryTituloReceberBoleto, QStringLiteral("SEQUENCIAL_TITULO_RECEBER"),
           MainTable->FieldByName(QStringLiteral("CHAVE"))->AsFloat());
}

bool TF_Titulo_Receber_Novo_Detalhe::PossuiRecebimento(double chave)
{
    Q_Baixa->Close();
    Q_Baixa->Params()[0]->SetAsFloat(chave);
    Q_Baixa->Open();
    return !Q_Baixa->IsEmpty();
}

void TF_Titulo_Receber_Novo_Detalhe::HabilitaBotoesBoleto()
{
    // The slip page can come forward before the window's title is open: nothing to judge yet.
    if (!MainTable || !MainTable->Active())
        return;
    const db::Query& t = *MainTable;
    const QVariant especie = t.FieldByName(QStringLiteral("ID_ESPECIE_COBRANCA"))->Value();
    SituacaoBotoesBoleto s;
    s.possuiEspecieCobranca = !especie.isNull();
    s.possuiNotaSaida = !t.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))->IsNull();
    s.calculoFaturamento = frame::ValorConfiguracao(QStringLiteral("CALCULO_FATURAMENTO")).toString();
    if (!especie.isNull())
        s.tipoEspecieCobranca = frame::BuscaCampoTabela(QStringLiteral("TALVO_FIN.ESPECIE_COBRANCA"), QStringLiteral("TIPO"),
                                                        QStringLiteral("ID_ESPECIE_COBRANCA"), QString(), especie)
                                    .toString();
    s.origem = t.FieldByName(QStringLiteral("ORIGEM"))->AsString();
    const bool on = BotoesBoletoHabilitados(s);
    for (dataaware::TSpeedButton* b : {btnVisualizaBoleto, btnEnvia, btnNovoBoleto, btnComplementar, btnSubstituirBoleto})
        b->SetEnabled(on);
    RestringeBotoesBoleto();
}

void TF_Titulo_Receber_Novo_Detalhe::RestringeBotoesBoleto()
{
    if (!MainTable || !MainTable->Active())
        return;
    const QVariant autorizacao = frame::BuscaCampoTabela(
        QStringLiteral("TALVO_FIN.TITULO_RECEBER"), QStringLiteral("SUPPLIER_CODIGO_AUTORIZACAO"),
        QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), QString(), MainTable->FieldByName(QStringLiteral("CHAVE"))->Value());
    if (!autorizacao.isNull() && !autorizacao.toString().isEmpty()) {
        frame::HabilitaControles(pnlBoletoBotao, false);
        btnVisualizaBoleto->SetEnabled(true);
        btnEnvia->SetEnabled(true);
    }
    if (titulos_->ConsultaParametrosCobranca)
        for (dataaware::TSpeedButton* b : {btnEnvia, btnNovoBoleto, btnSubstituirBoleto, btnComplementar})
            b->SetEnabled(false);
}

void TF_Titulo_Receber_Novo_Detalhe::VerificaSituacaoNota(double chave)
{
    db::Query q;
    q.SetDatabase(&frame::Data_Base());
    q.SQL().setLines({"SELECT NF.SITUACAO, NF.NUMERO_DOCUMENTO",
                      "  FROM TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER R, TALVO_MAT.NOTA_SAIDA NS, TALVO_NFE.NOTA_FISCAL NF",
                      " WHERE R.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER",
                      "   AND NS.SEQUENCIAL_NOTA_SAIDA = R.SEQUENCIAL_NOTA_SAIDA",
                      "   AND NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL"});
    q.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"))->SetAsFloat(chave);
    q.Open();
    const QString recusa = RecusaSituacaoNota(q.IsEmpty(), q.IsEmpty() ? QString() : q.Fields()[0]->AsString(),
                                              q.IsEmpty() ? QString() : q.Fields()[1]->AsString());
    if (recusa.isEmpty())
        return;
    if (ImpressaoBoletoPelaTelaTituloReceber)
        throw std::runtime_error(recusa.toStdString());
    ui::MessageDlg(recusa + QStringLiteral(" Por favor, verifique!"), ui::mtError, {ui::mbOK});
    ui::Abort();
}

bool TF_Titulo_Receber_Novo_Detalhe::semBoletoPergunta()
{
    if (!qryTituloReceberBoleto->IsEmpty())
        return false;
    if (ui::MessageDlg(QStringLiteral("ATENÇÃO: Não existe Boleto Gerado. Deseja gerar?"), ui::mtWarning,
                       {ui::mbYes, ui::mbNo})
        == ui::mrYes)
        btnNovoBoleto->Click();
    return true;
}

void TF_Titulo_Receber_Novo_Detalhe::btnVisualizaBoletoClick(QObject*)
{
    ImpressaoBoletoPelaTelaTituloReceber = false;
    if (semBoletoPergunta())
        return;
    const double chave = MainTable->FieldByName(QStringLiteral("CHAVE"))->AsFloat();
    VerificaSituacaoNota(chave);
    auto janela = std::make_unique<TF_eDocImpressaoBoleto>(this);
    janela->ImpressaoBoletoPelaTelaTituloReceber = false;
    janela->AvisaBoletoNaoArmazenado = true;
    janela->Empresa = MainTable->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->AsFloat();
    janela->ImprimeBoletoGerado(chave, true);
}

void TF_Titulo_Receber_Novo_Detalhe::btnNovoBoletoClick(QObject*)
{
    db::Query& t = *MainTable;
    if (t.State() == db::dsEdit || t.State() == db::dsInsert) {
        Grava();
        t.Edit();
    }
    if (ImpressaoBoletoPelaTelaTituloReceber) {
        atualizaBoletoLote();
        return;
    }
    const double chave = t.FieldByName(QStringLiteral("CHAVE"))->AsFloat();
    const QVariant especie = t.FieldByName(QStringLiteral("ID_ESPECIE_COBRANCA"))->Value();
    if (!qryTituloReceberBoleto->IsEmpty()) {
        const QVariant convenio = frame::BuscaCampoTabela(QStringLiteral("TALVO_FIN.ESPECIE_COBRANCA"),
                                                          QStringLiteral("ID_CONVENIO_PLUGBOLETO"),
                                                          QStringLiteral("ID_ESPECIE_COBRANCA"), QString(), especie);
        if (!convenio.isNull() && !convenio.toString().isEmpty()) {
            ui::MessageDlg(QStringLiteral("Atenção! Não é permitido atualizar boletos para Espécie de Cobrança que utiliza "
                                          "PlugBoleto! Utilize as opções substituir ou complementar"),
                           ui::mtWarning, {ui::mbOK});
            ui::Abort();
        }
    }
    VerificaSituacaoNota(chave);
    if (PossuiRecebimento(chave)) {
        ui::MessageDlg(QString::fromUtf8(kRecusaRecebimento), ui::mtInformation, {ui::mbOK});
        return;
    }
    reabre(Q_InstrucaoValor, QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), chave);
    if (!Q_InstrucaoValor->IsEmpty()) {
        ui::MessageDlg(QString::fromUtf8(kRecusaValorModificado), ui::mtInformation, {ui::mbOK});
        return;
    }
    double conta = !t.FieldByName(QStringLiteral("SEQ_CONTA_CORRESPONDENTE"))->IsNull()
        ? t.FieldByName(QStringLiteral("SEQ_CONTA_CORRESPONDENTE"))->AsFloat()
        : t.FieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"))->AsFloat();
    QString numeroConta = t.FieldByName(QStringLiteral("NUMERO_CONTA"))->AsString();
    if (conta == 0) {
        // Where the editor hides the account the title is collected on its bank's default
        // account, as the slip is made: that account is the one checked.
        conta = frame::BuscaCampoTabela(QStringLiteral("TALVO_FIN.BANCO"), QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"),
                                        QStringLiteral("CODIGO_BANCO"), QString(), t.FieldByName(QStringLiteral("CODIGO_BANCO"))->Value())
                    .toDouble();
        numeroConta = frame::BuscaCampoTabela(QStringLiteral("TALVO_FIN.CONTA_CORRENTE"), QStringLiteral("NUMERO_CONTA"),
                                              QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"), QString(), conta)
                          .toString();
    }
    if (!frame::VerificaHomologacaoBoleto(numeroConta, true, conta, especie.toDouble()))
        return;
    auto janela = std::make_unique<TF_Titulo_Receber_Novo_Detalhe_Boleto>(this);
    F_Titulo_Receber_Novo_Detalhe_Boleto = janela.get();
    struct Solta {
        TF_Titulo_Receber_Novo_Detalhe* e;
        ~Solta() { e->F_Titulo_Receber_Novo_Detalhe_Boleto = nullptr; }
    } solta{this};
    janela->setSequencialTitulo(chave);
    janela->habilitaOpcaoValorDocumento(
        Q_ParametrosVenda->Active() && !Q_ParametrosVenda->IsEmpty()
        && Q_ParametrosVenda->FieldByName(QStringLiteral("DESCONTO_ABATIMENTO_BOLETO"))->AsInteger() == 1);
    janela->ShowModal();
    if (janela->getNovoBoletoGerado())
        AbreBoletos();
}

// The slip run over the titles window's ticked titles without a slip: refusals of
// a row become its inconsistencies; receipts and a changed value stop the run.
void TF_Titulo_Receber_Novo_Detalhe::atualizaBoletoLote()
{
    db::Query& lista = *titulos_->Q_Titulo_Receber;
    lista.DisableControls();
    struct Fim {
        TF_Titulo_Receber_Novo_Detalhe* e;
        db::Query& lista;
        ~Fim()
        {
            delete e->F_Titulo_Receber_Novo_Detalhe_Boleto;
            e->F_Titulo_Receber_Novo_Detalhe_Boleto = nullptr;
            lista.EnableControls();
        }
    } fim{this, lista};
    auto janela = [this]() {
        if (!F_Titulo_Receber_Novo_Detalhe_Boleto)
            F_Titulo_Receber_Novo_Detalhe_Boleto = new TF_Titulo_Receber_Novo_Detalhe_Boleto(this);
        return F_Titulo_Receber_Novo_Detalhe_Boleto;
    };
    janela();
    lista.First();
    while (!lista.Eof()) {
        const bool marcado = lista.FieldByName(QStringLiteral("check"))->AsString() == QLatin1String("1");
        if (!marcado || lista.FieldByName(QStringLiteral("QTDE_BOLETOS"))->AsInteger() != 0) {
            lista.Next();
            continue;
        }
        const double chave = lista.FieldByName(QStringLiteral("CHAVE"))->AsFloat();
        auto inconsistencia = [&](const QString& texto) { titulos_->InsereInconsistencia(texto, chave); };
        excluiInconsistencias(chave);
        bool pula = false;
        const QString recusa = RecusaLinhaLote(lista.FieldByName(QStringLiteral("TIPO_COBRANCA"))->AsString(),
                                               !lista.FieldByName(QStringLiteral("DATA_BAIXA"))->IsNull());
        if (!recusa.isEmpty()) {
            inconsistencia(recusa);
            pula = true;
        } else {
            try {
                VerificaSituacaoNota(chave);
            } catch (const std::exception& e) {
                inconsistencia(QString::fromUtf8(e.what()));
                pula = true;
            }
            if (!pula) {
                if (PossuiRecebimento(chave))
                    throw FimDoLote(kRecusaRecebimento);
                reabre(Q_InstrucaoValor, QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), chave);
                if (!Q_InstrucaoValor->IsEmpty())
                    throw FimDoLote(kRecusaValorModificado);
            }
        }
        if (!pula) {
            const double contaTitulo = lista.FieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"))->AsFloat();
            const double conta = !lista.FieldByName(QStringLiteral("SEQ_CONTA_CORRESPONDENTE"))->IsNull()
                ? lista.FieldByName(QStringLiteral("SEQ_CONTA_CORRESPONDENTE"))->AsFloat()
                : contaTitulo;
            const double especie = lista.FieldByName(QStringLiteral("ID_ESPECIE_COBRANCA"))->AsFloat();
            if (contaTitulo <= 0) {
                // An earlier row's homologation error keeps its report.
                pula = true;
                inconsistencia(QStringLiteral("Não foi informado a Conta Corrente no Título a Receber!"));
            } else if (!frame::VerificaHomologacaoBoleto(lista.FieldByName(QStringLiteral("NUMERO_CONTA"))->AsString(), false,
                                                         conta, especie)) {
                pula = true;
                vErroHomologacao = true;
                inconsistencia(MensagemHomologacaoLote(numeroContaTitulo(contaTitulo), especie));
            }
        }
        if (!pula) {
            // The slip window tells its own title's divergence; an earlier row's stays.
            const bool erroAnterior = vErroHomologacao;
            struct Mantem {
                bool& erro;
                bool anterior;
                ~Mantem() { erro = erro || anterior; }
            } mantem{vErroHomologacao, erroAnterior};
            try {
                TF_Titulo_Receber_Novo_Detalhe_Boleto* j = janela();
                j->ImpressaoBoletoPelaTelaTituloReceber = true;
                j->setSequencialTitulo(chave);
                if (vMostrouTelaImpressaoBoleto) {
                    j->setDataBase(titulos_->ImpressaoBoletoDataBase);
                    j->mmJustificativa->setPlainText(titulos_->ImpressaoBoletoJustificativa);
                    j->setOpcaoValor(titulos_->ImpressaoBoletoValorDocumento);
                    if (titulos_->ImprimeVisualiza != QLatin1String("V"))
                        j->B_Imprime->Click();
                    else
                        j->B_Visualiza->Click();
                    j->B_Sair->Click();
                } else {
                    vMostrouTelaImpressaoBoleto = true;
                    j->HabilitaDesabilitaComponentes(titulos_->BoletosNovos > 0);
                    j->ShowModal();
                }
            } catch (const std::exception& e) {
                // A failing slip window is dropped; the next row gets a fresh one.
                inconsistencia(QString::fromUtf8(e.what()));
                delete F_Titulo_Receber_Novo_Detalhe_Boleto;
                F_Titulo_Receber_Novo_Detalhe_Boleto = nullptr;
            }
        }
        if (!lista.Locate(QStringLiteral("CHAVE"), chave))
            break;
        lista.Next();
    }
}

std::shared_ptr<frame::TEntidade> TF_Titulo_Receber_Novo_Detalhe::EntidadeAvisoBoleto(const QString& anexo) const
{
    const db::Query& t = *MainTable;
    auto valor = [&](const char* c) { return t.FieldByName(QString::fromLatin1(c))->Value(); };
    auto entidade = std::make_shared<frame::TEntidade>();
    entidade->idEntidade = valor("ID_ENTIDADE");
    for (const char* c : {"EMPRESA_CNPJ", "EMPRESA_RAZAO_SOCIAL", "EMPRESA_ENDERECO", "EMPRESA_CEP", "EMPRESA_UF", "EMPRESA_CIDADE"})
        entidade->adicionarTag(QStringLiteral("<%1>").arg(QString::fromLatin1(c)), valor(c));
    entidade->adicionarTag(QStringLiteral("<LISTA_ANEXO>"), anexo);
    entidade->adicionarTag(QStringLiteral("<CLIENTE_CNPJ>"), valor("CLIENTE_CNPJ"));
    entidade->adicionarTag(QStringLiteral("<CLIENTE_RAZAO_SOCIAL>"), valor("RAZAO_SOCIAL_CLIENTE"));
    entidade->adicionarTag(QStringLiteral("<RAZAO_SOCIAL_REPRESENTANTE>"), valor("RAZAO_SOCIAL_REPRESENTANTE"));
    entidade->adicionarTag(QStringLiteral("<TITULO_NUMERO_NOTA>"), valor("NOTA_SAIDA"));
    entidade->adicionarTag(QStringLiteral("<TITULO_DATA_VENCIMENTO>"), t.FieldByName(QStringLiteral("DATA_VENCIMENTO"))->AsString());
    for (const char* c : {"CLIENTE_LISTA_ATRASADOS", "CLIENTE_TOTAL_ATRASADOS", "CLIENTE_LISTA_VENCER", "CLIENTE_TOTAL_VENCER",
                          "CLIENTE_LISTA_ABERTOS", "CLIENTE_TOTAL_ABERTOS", "CLIENTE_LIMITE_CREDITO",
                          "CLIENTE_SALDO_LIMITE_CREDITO", "DATA_REMESSA", "CONTA_REMESSA", "AGENCIA_REMESSA",
                          "CLIENTE_TITULOS_VENCIMENTO_DIA"})
        entidade->adicionarTag(QStringLiteral("<%1>").arg(QString::fromLatin1(c)), QString());
    return entidade;
}

void TF_Titulo_Receber_Novo_Detalhe::btnEnviaClick(QObject*)
{
    if (semBoletoPergunta())
        return;
    if (ui::MessageDlg(QStringLiteral("Deseja Gerar Notificação para o Título Selecionado?"), ui::mtConfirmation,
                       {ui::mbYes, ui::mbNo})
        != ui::mrYes)
        return;
    qryTituloReceberBoleto->First();
    const QString nome = NomeArquivoBoletoTemporario(qryTituloReceberBoleto->FieldByName(QStringLiteral("NOME_ARQUIVO"))->AsString(),
                                                     qryTituloReceberBoleto->FieldByName(QStringLiteral("ID_TITULO_RECEBER_BOLETO"))->AsFloat());
    const QString caminho = QDir(QDir::tempPath()).filePath(nome);
    {
        const QByteArray pdf = qryTituloReceberBoleto->FieldByName(QStringLiteral("BOLETO_IMPRESSO"))->AsBytes();
        QFile arquivo(caminho);
        if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate) || arquivo.write(pdf) != pdf.size())
            throw std::runtime_error(QStringLiteral("Não foi possível gravar o arquivo %1: %2")
                                         .arg(caminho, arquivo.errorString())
                                         .toStdString());
    }
    frame::TF_Notify notifica(this);
    notifica.gerenciarNotificacoes(1, QStringLiteral("TALVO_VEN.ENTIDADE"), {EntidadeAvisoBoleto(nome)},
                                   MainTable->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->Value().toDouble(), true);
    frame::TAnexo anexo;
    anexo.caminhoArquivo = caminho;
    anexo.nomeArquivo = nome;
    anexo.tamanhoArquivo = frame::getTamanhoArquivoFormatado(caminho);
    notifica.adicionarAnexo(anexo, 0);
    if (Q_Parametro->Active() && !Q_Parametro->IsEmpty()
        && Q_Parametro->FieldByName(QStringLiteral("ENVIAR_EMAIL_BOLETO"))->AsInteger() == 1) {
        const QVariant texto = Q_Parametro->FieldByName(QStringLiteral("ID_AUTO_TEXTO"))->Value();
        const QString condicao = QStringLiteral("id_processo_notificacao = ") + QStringLiteral("1");
        notifica.edtAssunto->setText(frame::BuscaCampoTabela(QStringLiteral("talvo.auto_texto"), QStringLiteral("assunto"),
                                                             QStringLiteral("id_auto_texto"), condicao, texto)
                                         .toString());
        notifica.meMensagens->appendPlainText(frame::BuscaCampoTabela(QStringLiteral("talvo.auto_texto"),
                                                                      QStringLiteral("mensagem"),
                                                                      QStringLiteral("id_auto_texto"), condicao, texto)
                                                  .toString());
    }
    notifica.ShowModal();
}

void TF_Titulo_Receber_Novo_Detalhe::abreComplementar(const QString& origem)
{
    db::Query& t = *MainTable;
    // After the window the title shows its open value again; a substitute refreshes
    // also when the window failed.
    auto depois = [&] {
        if (t.State() != db::dsEdit && t.State() != db::dsInsert)
            t.Edit();
        db::Query q;
        q.SetDatabase(&frame::Data_Base());
        q.SQL().setLines({"SELECT TALVO_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(:SEQUENCIAL_TITULO_RECEBER) VALOR_ABERTO FROM DUAL"});
        q.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"))->SetValue(t.FieldByName(QStringLiteral("CHAVE"))->Value());
        q.Open();
        t.FieldByName(QStringLiteral("VALOR_ABERTO"))->SetValue(q.Fields()[0]->Value());
        FormShow(this);
    };
    try {
        auto janela = std::make_unique<TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar>(this);
        if (origem == QLatin1String("S"))
            janela->SetCaption(QStringLiteral("Título a Receber Detalhe - Boleto Substituto"));
        janela->v_origem_processo = origem;
        janela->ShowModal();
    } catch (...) {
        if (origem == QLatin1String("S"))
            depois();
        throw;
    }
    depois();
}

void TF_Titulo_Receber_Novo_Detalhe::btnComplementarClick(QObject*)
{
    if (qryTituloReceberBoleto->IsEmpty()) {
        ui::MessageDlg(QStringLiteral("Não é permitido gerar um complemento se não foi gerado boleto! Por favor, verifique!"),
                       ui::mtInformation, {ui::mbOK});
        return;
    }
    const double chave = MainTable->FieldByName(QStringLiteral("CHAVE"))->AsFloat();
    VerificaSituacaoNota(chave);
    reabre(Q_VerficaConversao, QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), chave);
    if (!Q_VerficaConversao->IsEmpty()) {
        ui::MessageDlg(QStringLiteral("Não é permitido gerar um Boleto Complementar de um Título que foi originado de um "
                                      "Boleto Substituto ou Complementar! "),
                       ui::mtError, {ui::mbOK});
        ui::Abort();
    }
    reabre(Q_RetiradaBanco, QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), chave);
    if (!PossuiRecebimento(chave)) {
        ui::MessageDlg(QStringLiteral("Operação não permitida porque o título não possui histórico de recebimento! Por favor "
                                      "utilize a opção Substituir!"),
                       ui::mtInformation, {ui::mbOK});
        return;
    }
    const int retirada = Q_RetiradaBanco->FieldByName(QStringLiteral("POSSUI_RETIRADA_BANCO"))->AsInteger();
    if (retirada == 1 && MainTable->FieldByName(QStringLiteral("VALOR_ATUALIZADO"))->AsFloat() > 0) {
        abreComplementar(QStringLiteral("C"));
        return;
    }
    ui::MessageDlg(QStringLiteral("Operação não permitida! O título não possui a instrução (")
                       + Q_ParametrosVenda->FieldByName(QStringLiteral("CODIGO_INSTRUCAO_CANCELAMENTO"))->AsString()
                       + QStringLiteral(") de retirada do banco, ou já está baixado. Por favor verifique!"),
                   ui::mtInformation, {ui::mbOK});
}

void TF_Titulo_Receber_Novo_Detalhe::btnSubstituirBoletoClick(QObject*)
{
    if (qryTituloReceberBoleto->IsEmpty()) {
        ui::MessageDlg(QStringLiteral("Não é permitido gerar um complemento se não foi gerado boleto! Por favor, verifique!"),
                       ui::mtInformation, {ui::mbOK});
        return;
    }
    const double chave = MainTable->FieldByName(QStringLiteral("CHAVE"))->AsFloat();
    VerificaSituacaoNota(chave);
    reabre(Q_VerficaConversao, QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), chave);
    if (!Q_VerficaConversao->IsEmpty()) {
        ui::MessageDlg(QStringLiteral("Não é permitido gerar um Boleto Substituto de um Título que foi originado de um "
                                      "Boleto Substituto ou Complementar! "),
                       ui::mtError, {ui::mbOK});
        ui::Abort();
    }
    reabre(Q_RetiradaBanco, QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), chave);
    if (PossuiRecebimento(chave)) {
        ui::MessageDlg(QString::fromUtf8(kRecusaRecebimento), ui::mtInformation, {ui::mbOK});
        return;
    }
    const int retirada = Q_RetiradaBanco->FieldByName(QStringLiteral("POSSUI_RETIRADA_BANCO"))->AsInteger();
    const double atualizado = MainTable->FieldByName(QStringLiteral("VALOR_ATUALIZADO"))->AsFloat();
    if (retirada == 1 && atualizado > 0) {
        abreComplementar(QStringLiteral("S"));
        return;
    }
    const QString instrucao = Q_ParametrosVenda->FieldByName(QStringLiteral("CODIGO_INSTRUCAO_CANCELAMENTO"))->AsString();
    if (retirada != 0 && atualizado == 0)
        ui::MessageDlg(QStringLiteral("Operação não permitida porque o título já foi baixado. Por favor verifique!"),
                       ui::mtInformation, {ui::mbOK});
    else if (retirada == 0)
        ui::MessageDlg(QStringLiteral("Operação não permitida! O título não possui a instrução (") + instrucao
                           + QStringLiteral(") de retirada do banco. Por favor verifique!"),
                       ui::mtInformation, {ui::mbOK});
}

} // namespace talvo::finance
