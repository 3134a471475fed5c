/*
 * Collects the parameters of a certificate or transit guide of a stand-alone invoice and runs its
 * print. The window is given the invoice's keys at construction, fills its defaults from the
 * company's parameters when shown, and on a click binds and opens the report query, sets the paper
 * geometry, opens a print job and calls the configured layout. The layout works back through
 * field(), setField(), query() and printer(), which find things by name, so those names are a
 * contract with the layouts. The job is closed here, whether the layout succeeds or throws.
 */
#include "layouts/certificates/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"

#include "layouts/certificates/GeometriaCertificado.h"
#include "layouts/certificates/RotinasCertificado.h"

#include "frame/PrintDispatch.h"
#include "frame/U_DataModule_Library.h"
#include "frame/U_RotinasBanco.h"
#include "platform/dataaware/StdCtrls.h"
#include "platform/db/Query.h"
#include "platform/textprint/TRDprint.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "standalone_invoice/U_Nota_Avulsa.h"

#include <QFontDatabase>
#include <QGridLayout>

namespace talvo::layouts::certificates {

using namespace talvo::textprint;

// Points to the window built last; the constructor sets it and the destructor clears it.
TF_Rel_Nota_Avulsa_Certificado_Inspecao* F_Rel_Nota_Avulsa_Certificado_Inspecao = nullptr;

// Takes a snapshot of the open invoice window, so later moves of its queries do not reach the
// print. Without that window only the two texts passed in are set; a query that is closed or empty
// leaves its fields at their defaults.
NotaCertificado notaDaJanelaAvulsa(const QString& cidadeDocumento, const QString& nomeEmpresaDocumento)
{
    using standalone_invoice::F_Nota_Avulsa;
    NotaCertificado nota;
    nota.cidadeDocumento = cidadeDocumento;
    nota.nomeEmpresaDocumento = nomeEmpresaDocumento;
    if (F_Nota_Avulsa) {
        nota.codigoEmpresa = F_Nota_Avulsa->combo_empresas->KeyValue();
        db::Query* q = F_Nota_Avulsa->Q_Nota_Saida;
        if (q->Active() && !q->IsEmpty()) {
            nota.sequencialNotaSaida = q->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))->AsFloat();
            nota.notaSaida = q->FieldByName(QStringLiteral("NOTA_SAIDA"))->AsFloat();
        }
        db::Query* empresa = F_Nota_Avulsa->Q_Empresa;
        if (empresa->Active() && !empresa->IsEmpty()) {
            nota.cidadeEmpresa = empresa->FieldByName(QStringLiteral("CIDADE"))->AsString();
            nota.nomeEmpresa = empresa->FieldByName(QStringLiteral("NOME_EMPRESA"))->AsString();
        }
    }
    return nota;
}

// Builds the report in three levels: the innermost sums quantity and weight per description,
// product and invoice, the middle one adds the first and last note and the totals over all rows,
// the outer one folds each first/last pair into one text. The parameter is called NOTA_SAIDA but
// is compared with SEQUENCIAL_NOTA_SAIDA, so it takes the sequence key and not the note number.
QStringList sqlRelatorio(bool variante)
{
    QStringList s{QStringLiteral("--GESTÃO VENDAS")};
    // Equal ends give a single value, others a range: 100 and 100 print as "100", 100 and 105 as
    // "100 a 105". Names and addresses have no range, so differing ends become DIVERSOS. DECODE
    // matches NULL with NULL, which is why an item without a product code takes its own unit as
    // NATUREZA_VOLUME.
    s << QStringLiteral("SELECT Y.*,")
      << QStringLiteral("       DECODE(Y.NOTA_INI, Y.NOTA_FIM, TO_CHAR(Y.NOTA_INI), Y.NOTA_INI || ' a ' || Y.NOTA_FIM) NOTAS,")
      << QStringLiteral("       DECODE(Y.CONSIGNATARIO_INI, Y.CONSIGNATARIO_FIM, Y.CONSIGNATARIO_INI, 'DIVERSOS') CONSIGNATARIO,")
      << QStringLiteral("       DECODE(Y.DESTINO_INI, Y.DESTINO_FIM, Y.DESTINO_INI, 'DIVERSOS') DESTINO,")
      << QStringLiteral("       DECODE(Y.ENDERECO_DESTINO_INI, Y.ENDERECO_DESTINO_FIM, Y.ENDERECO_DESTINO_INI, 'DIVERSOS') ENDERECO_DESTINO,")
      << QStringLiteral("       DECODE(Y.PRODUTO, NULL, Y.VOLUME1, Y.VOLUME2) NATUREZA_VOLUME")
      << QStringLiteral("  FROM (SELECT X.*,")
      << QStringLiteral("               MIN(X.NOTA_SAIDA) OVER () NOTA_INI,")
      << QStringLiteral("               MAX(X.NOTA_SAIDA) OVER () NOTA_FIM,")
      << QStringLiteral("               COUNT(*) OVER () QUANTIDADE_TOTAL,")
      << QStringLiteral("               SUM(X.PESO) OVER () PESO_TOTAL")
      << QStringLiteral("          FROM (SELECT");
    // Each column switched by variante has its twin in the GROUP BY further down: Oracle refuses a
    // plain column in the select list that is not grouped, so both places have to change together.
    if (variante)
        s << QStringLiteral("                       ITEM.CODIGO_PRODUTO || '/' || EMPRESA.SIF CODIGO_PRODUTO_SIF,");
    s << QStringLiteral("                       NVL(PRODUTO.DESCRICAO_CERTIFICADO, ITEM.DESCRICAO) DESCRICAO,")
      << QStringLiteral("                       ITEM.CODIGO_UNIDADE_MEDIDA VOLUME1,")
      << QStringLiteral("                       EMPRESA.CIDADE || ' - ' || EMPRESA.UF PONTO_EMBARQUE,")
      << QStringLiteral("                       EMPRESA.CIDADE,")
      << QStringLiteral("                       EMPRESA.ENDERECO ENDERECO_ORIGEM,")
      << QStringLiteral("                       EMPRESA.RAZAO_SOCIAL REMETENTE,")
      << QStringLiteral("                       NVL(MAX(NOTA.MARCA), ' ') MARCA,")
      << QStringLiteral("                       MIN(CLIENTE.RAZAO_SOCIAL) CONSIGNATARIO_INI,")
      << QStringLiteral("                       MAX(CLIENTE.RAZAO_SOCIAL) CONSIGNATARIO_FIM,")
      << QStringLiteral("                       EMPRESA.ESTABELECIMENTO_ORIGEM,")
      << QStringLiteral("                       EMPRESA.RAZAO_SOCIAL EMBARCADOR,")
      << QStringLiteral("                       MIN(CLIENTE.CIDADE || ' - ' || CLIENTE.UF) DESTINO_INI,")
      << QStringLiteral("                       MAX(CLIENTE.CIDADE || ' - ' || CLIENTE.UF) DESTINO_FIM,")
      << QStringLiteral("                       MIN(CLIENTE.ENDERECO || ' ' || CLIENTE.NUMERO) ENDERECO_DESTINO_INI,")
      << QStringLiteral("                       MAX(CLIENTE.ENDERECO || ' ' || CLIENTE.NUMERO) ENDERECO_DESTINO_FIM,")
      << QStringLiteral("                       SUM(ITEM.QUANTIDADE) QUANTIDADE,")
      << QStringLiteral("                       SUM(ITEM.PESO) PESO,");
    if (!variante)
        s << QStringLiteral("                       NOTA.DATA_EMISSAO,");
    s << QStringLiteral("                       PRODUTO.ESPECIE_VOLUME VOLUME2,")
      << QStringLiteral("                       EMPRESA.SIF,")
      << QStringLiteral("                       ITEM.CODIGO_PRODUTO PRODUTO,")
      << QStringLiteral("                       NOTA.NOTA_SAIDA")
      << QStringLiteral("                  FROM TALVO_MAT.NOTA_SAIDA NOTA,")
      << QStringLiteral("                       TALVO_FIN.CLIENTE CLIENTE,")
      << QStringLiteral("                       TALVO_FIS.EMPRESA EMPRESA,")
      << QStringLiteral("                       TALVO_MAT.ITEM_NOTA_SERVICO ITEM,")
      << QStringLiteral("                       TALVO_VEN.PRODUTO PRODUTO")
      << QStringLiteral("                 WHERE NOTA.CODIGO_CLIENTE = CLIENTE.CODIGO_CLIENTE")
      << QStringLiteral("                   AND NOTA.CODIGO_EMPRESA = EMPRESA.CODIGO_EMPRESA")
      << QStringLiteral("                   AND NOTA.SEQUENCIAL_NOTA_SAIDA = ITEM.SEQUENCIAL_NOTA_SAIDA")
      << QStringLiteral("                   AND ITEM.CODIGO_PRODUTO = PRODUTO.CODIGO_PRODUTO(+)")
      << QStringLiteral("                   AND NOTA.SEQUENCIAL_NOTA_SAIDA = :NOTA_SAIDA")
      << QStringLiteral("                   AND NOTA.SITUACAO = 'I'")
      << QStringLiteral("                 GROUP BY");
    if (variante)
        s << QStringLiteral("                       ITEM.CODIGO_PRODUTO || '/' || EMPRESA.SIF,");
    s << QStringLiteral("                       ITEM.DESCRICAO, PRODUTO.DESCRICAO_CERTIFICADO, ITEM.CODIGO_UNIDADE_MEDIDA,")
      << QStringLiteral("                       EMPRESA.CIDADE, EMPRESA.UF, EMPRESA.ENDERECO, EMPRESA.RAZAO_SOCIAL,")
      << QStringLiteral("                       EMPRESA.ESTABELECIMENTO_ORIGEM, EMPRESA.SIF, PRODUTO.ESPECIE_VOLUME,")
      << QString(variante ? QStringLiteral("                       ITEM.CODIGO_PRODUTO, NOTA.NOTA_SAIDA) X) Y")
                          : QStringLiteral("                       ITEM.CODIGO_PRODUTO, NOTA.NOTA_SAIDA, NOTA.DATA_EMISSAO) X) Y"))
      << QStringLiteral(" ORDER BY DESCRICAO");
    return s;
}

namespace {

// The object name given here is what query() searches for. The query is left closed, and dono owns
// it.
db::Query* novaConsulta(QObject* dono, const QString& nome, const QStringList& sql)
{
    auto* q = new db::Query(dono);
    q->setObjectName(nome);
    q->SetDatabase(&frame::Data_Base());
    q->SQL().setLines(sql);
    return q;
}

// nome is the key under which field() returns the text, so renaming an edit breaks the layouts
// that ask for it.
dataaware::TEdit* novoEdit(QWidget* dono, const QString& nome, const QString& texto, bool maiusculas = false)
{
    auto* e = new dataaware::TEdit(nome, dono);
    e->SetText(texto);
    if (maiusculas)
        e->SetCharCase(2);
    return e;
}

} // namespace

// Builds the controls in code, then the queries and the printer component, and reads no data: the
// queries are opened by FormShow() and the print click. The values set here for series, degrees
// and copies are the ones that stay when the company has no row of parameters.
TF_Rel_Nota_Avulsa_Certificado_Inspecao::TF_Rel_Nota_Avulsa_Certificado_Inspecao(const NotaCertificado& nota,
                                                                                 QWidget* parent)
    : TF_Print_Form(parent), nota_(nota)
{
    setObjectName(QStringLiteral("F_Rel_Nota_Avulsa_Certificado_Inspecao"));
    SetCaption(QStringLiteral("Parâmetros de Impressão do Certificado / Guia"));

    // The order of the entries matters: B_VisualizaClick() takes index 0 as the guide and prints a
    // certificate for the other.
    rgTipoDocumento = new dataaware::TRadioGroup(QStringLiteral("rgTipoDocumento"), QStringLiteral("Tipo Documento"),
                                                 {QStringLiteral("Guia Trânsito"), QStringLiteral("Certificado Sanitário")},
                                                 2, this);
    edSerie = novoEdit(this, QStringLiteral("edSerie"), QStringLiteral("1"));
    edGrau1 = novoEdit(this, QStringLiteral("edGrau1"), QStringLiteral("0"));
    edGrau2 = novoEdit(this, QStringLiteral("edGrau2"), QStringLiteral("GRAUS"));
    edVias = new dataaware::TSpinEdit(QStringLiteral("edVias"), this);
    edVias->SetMinValue(0);
    edVias->SetMaxValue(999);
    edVias->SetValue(0);
    VuvoduDateTimeEdit3 = new dataaware::TTimeEdit(QStringLiteral("VuvoduDateTimeEdit3"), this);
    VuvoduDateTimeEdit3->SetTime(QTime(0, 0));
    edNumeroLacre = novoEdit(this, QStringLiteral("edNumeroLacre"), QString());
    edtEstabelecimentoOrigem = novoEdit(this, QStringLiteral("edtEstabelecimentoOrigem"), QString(), true);
    edMeioTransporte = novoEdit(this, QStringLiteral("edMeioTransporte"), QString(), true);
    edPlaca = novoEdit(this, QStringLiteral("edPlaca"), QString(), true);
    Memo1 = new dataaware::TMemo(QStringLiteral("Memo1"), this);
    Memo1->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // FormShow() replaces this text on every path, with the SIF number or with an empty string.
    EdtSif = novoEdit(this, QStringLiteral("EdtSif"), QStringLiteral("EdtSif"));
    LblSIF = new dataaware::TLabel(QStringLiteral("LblSIF"), QStringLiteral("SIF"), this);

    // The controls were created as children of the window; adding them to this grid makes corpo
    // their parent, as Qt layouts do, and the member pointers stay valid.
    auto* corpo = new QWidget(this);
    auto* grade = new QGridLayout(corpo);
    grade->setContentsMargins(8, 6, 8, 8);
    auto rotulo = [&](const QString& texto) { return new dataaware::TLabel(QString(), texto, corpo); };
    grade->addWidget(rgTipoDocumento, 0, 0, 1, 4);
    grade->addWidget(rotulo(QStringLiteral("Série")), 1, 0);
    grade->addWidget(edSerie, 1, 1);
    grade->addWidget(rotulo(QStringLiteral("Graus")), 1, 2);
    auto* graus = new QHBoxLayout;
    graus->addWidget(edGrau1);
    graus->addWidget(edGrau2);
    grade->addLayout(graus, 1, 3);
    grade->addWidget(rotulo(QStringLiteral("Vias")), 2, 0);
    grade->addWidget(edVias, 2, 1);
    grade->addWidget(rotulo(QStringLiteral("Hora Lacre")), 2, 2);
    grade->addWidget(VuvoduDateTimeEdit3, 2, 3);
    grade->addWidget(rotulo(QStringLiteral("Número Lacre")), 3, 0);
    grade->addWidget(edNumeroLacre, 3, 1);
    grade->addWidget(LblSIF, 3, 2);
    grade->addWidget(EdtSif, 3, 3);
    grade->addWidget(rotulo(QStringLiteral("Estabelecimento de Origem")), 4, 0);
    grade->addWidget(edtEstabelecimentoOrigem, 4, 1, 1, 3);
    grade->addWidget(rotulo(QStringLiteral("Meio Transporte")), 5, 0);
    grade->addWidget(edMeioTransporte, 5, 1);
    grade->addWidget(rotulo(QStringLiteral("Placa")), 5, 2);
    grade->addWidget(edPlaca, 5, 3);
    grade->addWidget(rotulo(QStringLiteral("Observações")), 6, 0, 1, 4);
    grade->addWidget(Memo1, 7, 0, 1, 4);
    formLayout()->addWidget(corpo, 1);

    Q_Relatorio = novaConsulta(this, QStringLiteral("Q_Relatorio"), sqlRelatorio(false));
    // Serves B_VisualizaClick() as a store of SQL text: the text is copied into Q_Relatorio, and
    // this query itself is not opened there.
    Q_RelatorioRudessa = novaConsulta(this, QStringLiteral("Q_RelatorioRudessa"), sqlRelatorio(true));
    Q_Verifica_Imprime_Dados = novaConsulta(this, QStringLiteral("Q_Verifica_Imprime_Dados"), {
        QStringLiteral("/* Verifica se a empresa imprimi ou não determinados dados no Certificado*/"),
        QStringLiteral("SELECT IMPRIME_DADOS_CERTIFICADO, CODIGO_EMPRESA"),
        QStringLiteral("FROM TALVO_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"),
    });
    // NVL covers a row with empty columns: 1, 0 and 3 then apply. The number of copies is thus 3
    // for such a row, but the window's own 0 when there is no row at all. INFORMAR_NUMERO_SIF has
    // no NVL, so its reader has to test for null.
    Q_Parametro_Impressao = novaConsulta(this, QStringLiteral("Q_Parametro_Impressao"), {
        QStringLiteral("SELECT /*PRG 6005*/ NVL(SERIE_CERTIFICADO, 1) SERIE,"),
        QStringLiteral("       NVL(GRAUS_CERTIFICADO, 0) GRAUS,"),
        QStringLiteral("       NVL(VIAS_CERTIFICADO, 3) VIAS,"),
        QStringLiteral("       INFORMAR_NUMERO_SIF"),
        QStringLiteral("  FROM TALVO_VEN.PARAMETROS"),
        QStringLiteral(" WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"),
    });

    RDprint1 = new TRDprint(this);
    RDprint1->setObjectName(QStringLiteral("RDprint1"));
    RDprint1->PortaComunicacao = QStringLiteral("LPT1");
    RDprint1->UsaGerenciadorImpr = true;
    RDprint1->Impressora = Epson;
    RDprint1->marginsMm = QMarginsF(10, 10, 10, 10);
    RDprint1->copies = 1;
    RDprint1->Acentuacao = SemAcento;
    RDprint1->showProgress = true;
    aplicaGeometriaProjeto(*RDprint1);
    RDprint1->OpcoesPreview.Preview = false;
    RDprint1->OpcoesPreview.caption = QStringLiteral("Rdprint Preview");
    RDprint1->OpcoesPreview.zoom = 100;
    RDprint1->OpcoesPreview.BotaoImprimir = Ativo;
    RDprint1->setupCaption = QStringLiteral("Configuração da Impressora");
    RDprint1->title = QStringLiteral("Gerado por RDprint");
    RDprint1->sequencias = sequenciasModeloPersonalizadoEpson();
    RDprint1->mapeamentoNomes = mapeamentoNomesImpressora();

    F_Rel_Nota_Avulsa_Certificado_Inspecao = this;
    resize(520, 420);
}

TF_Rel_Nota_Avulsa_Certificado_Inspecao::~TF_Rel_Nota_Avulsa_Certificado_Inspecao()
{
    // A newer window may have taken the pointer over, and must not lose it when an older one is
    // destroyed.
    if (F_Rel_Nota_Avulsa_Certificado_Inspecao == this)
        F_Rel_Nota_Avulsa_Certificado_Inspecao = nullptr;
}

// Runs at each showing, so series, degrees and copies are read anew and replace what was typed
// before, provided the company has a row. Q_Verifica_Imprime_Dados stays open for readers that
// come through query(); Q_Parametro_Impressao is closed at the end, once its last field has been
// read.
void TF_Rel_Nota_Avulsa_Certificado_Inspecao::FormShow(QObject* Sender)
{
    TF_Print_Form::FormShow(Sender);
    Q_Verifica_Imprime_Dados->Close();
    Q_Verifica_Imprime_Dados->ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetValue(nota_.codigoEmpresa);
    Q_Verifica_Imprime_Dados->Open();

    Q_Parametro_Impressao->Close();
    Q_Parametro_Impressao->ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetValue(nota_.codigoEmpresa);
    Q_Parametro_Impressao->Open();
    // Without the company's parameters the window's own defaults stand.
    if (!Q_Parametro_Impressao->IsEmpty()) {
        edSerie->SetText(Q_Parametro_Impressao->FieldByName(QStringLiteral("SERIE"))->AsString());
        edGrau1->SetText(Q_Parametro_Impressao->FieldByName(QStringLiteral("GRAUS"))->AsString());
        edVias->SetValue(Q_Parametro_Impressao->FieldByName(QStringLiteral("VIAS"))->AsInteger());
    }
    // The SIF edit is shown only if three things hold in turn: there is a row, the value is not
    // null, and it is 1. The emptiness test stands first so that no field is read from an empty
    // result.
    const bool informaSif = !Q_Parametro_Impressao->IsEmpty()
        && !Q_Parametro_Impressao->FieldByName(QStringLiteral("INFORMAR_NUMERO_SIF"))->IsNull()
        && Q_Parametro_Impressao->FieldByName(QStringLiteral("INFORMAR_NUMERO_SIF"))->AsInteger() == 1;
    if (informaSif) {
        EdtSif->setVisible(true);
        LblSIF->setVisible(true);
        db::Query sif;
        sif.SetDatabase(&frame::Data_Base());
        sif.SQL().setLines({QStringLiteral("SELECT SIF FROM TALVO_FIS.EMPRESA WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA")});
        sif.ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetValue(frame::EmpresaAtual());
        sif.Open();
        if (!sif.IsEmpty() && !sif.FieldByName(QStringLiteral("SIF"))->IsNull())
            EdtSif->SetText(sif.FieldByName(QStringLiteral("SIF"))->AsString());
        else
            EdtSif->SetText(QString());
    } else {
        // Cleared as well as hidden, since field() reads the edit whether it shows or not; a
        // layout then gets an empty text.
        EdtSif->SetText(QString());
        EdtSif->setVisible(false);
        LblSIF->setVisible(false);
    }
    Q_Parametro_Impressao->Close();
}

// Shares the whole path of the other button: Sender is passed on unchanged, and as it is not
// B_Visualiza the job goes out without a preview.
void TF_Rel_Nota_Avulsa_Certificado_Inspecao::B_ImprimeClick(QObject* Sender)
{
    B_VisualizaClick(Sender);
}

// Prepares in a fixed order: report text, parameter, open, emptiness check, geometry, job. No job
// is opened until the query is known to have rows, so the early exits leave nothing to close.
void TF_Rel_Nota_Avulsa_Certificado_Inspecao::B_VisualizaClick(QObject* Sender)
{
    if (rgTipoDocumento->ItemIndex() < 0) {
        ui::MessageDlg(QStringLiteral("Informe o tipo de Documento para imprimir!"), ui::mtInformation, {ui::mbOK});
        return;
    }
    // The guide's routine is looked up for certificates too, because its name also decides which
    // report text is used. The text goes in before the parameter is bound: a new text re-reads the
    // parameters, so a value bound earlier would not last.
    const QString guia = frame::NomeRotinaConfigurada(frame::ColunaRotinaImpressao(frame::FamiliaImpressao::GuiaTransito));
    if (guia == QLatin1String("ex_impressao_guia_transito_lavrin"))
        Q_Relatorio->SQL().Assign(Q_RelatorioRudessa->SQL());
    Q_Relatorio->Close();
    Q_Relatorio->ParamByName(QStringLiteral("NOTA_SAIDA"))->SetAsFloat(nota_.sequencialNotaSaida);
    Q_Relatorio->Open();
    if (Q_Relatorio->IsEmpty()) {
        ui::MessageDlg(QStringLiteral("Não há produtos para imprimir!"), ui::mtError, {ui::mbOK});
        ui::Abort();
    }
    RDprint1->OpcoesPreview.Preview = Sender == B_Visualiza;
    // Every print starts from the form's own set-up: what an earlier print set stays out.
    aplicaGeometriaProjeto(*RDprint1);
    if (rgTipoDocumento->ItemIndex() == 0) {
        RDprint1->TamanhoQteLinhas = 44;
        RDprint1->TamanhoQteColunas = 136;
        // The flag has to be known before geometriaGuia(), which takes it as an argument. Guides
        // that do not use it leave layout_comestivel as it was.
        if (guiaUsaComestivel(guia))
            layout_comestivel = VerificaProdutoComestivelNaoComestivel();
        aplicaGeometria(*RDprint1, geometriaGuia(guia, layout_comestivel != 0));
        RDprint1->Abrir();
        imprimeNoJob([this] { return ImprimeGuiaConfigurada(); });
    } else {
        const QString certificado = frame::NomeRotinaConfigurada(
            frame::ColunaRotinaImpressao(frame::FamiliaImpressao::CertificadoSanitario));
        aplicaGeometria(*RDprint1, geometriaCertificado(certificado));
        RDprint1->Abrir();
        imprimeNoJob([this] { return ImprimeCertificadoConfigurado(); });
    }
}

// Expects an open job and closes it once on either way out. A layout that returns false and one
// that throws both end in a close without preview.
void TF_Rel_Nota_Avulsa_Certificado_Inspecao::imprimeNoJob(const std::function<bool()>& layout)
{
    bool impresso = false;
    try {
        impresso = layout();
    } catch (...) {
        // A layout that stops halfway prints nothing of its document, and leaves no
        // open job behind for the next print; its error goes on to the caller.
        RDprint1->dropToMark();
        fechaJob(false);
        throw;
    }
    fechaJob(impresso);
}

// The tests run in this order for a reason: currentJob() is asked only once jobOpen() has said
// yes. Switching the preview off lasts for this job alone, as the next click sets it again.
void TF_Rel_Nota_Avulsa_Certificado_Inspecao::fechaJob(bool impresso)
{
    // A job whose layout could not be called, or stopped before its first cell, is
    // closed empty: it goes nowhere, not even to an empty preview after the message.
    if (!impresso || !RDprint1->jobOpen() || !RDprint1->currentJob()->hasCells())
        RDprint1->OpcoesPreview.Preview = false;
    RDprint1->Fechar();
}

// A layout takes the address of a variable holding a plugin::PrintForm pointer, passed as void*.
// The conversion to the base has to happen here, in a local of exactly that type: behind void* the
// compiler can no longer adjust the pointer. The address is good only for the duration of the
// call.
bool TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeCertificadoConfigurado()
{
    plugin::PrintForm* forma = this;
    return frame::ImprimeRotinaConfigurada(frame::FamiliaImpressao::CertificadoSanitario, &forma);
}

bool TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeGuiaConfigurada()
{
    plugin::PrintForm* forma = this;
    return frame::ImprimeRotinaConfigurada(frame::FamiliaImpressao::GuiaTransito, &forma);
}

void TF_Rel_Nota_Avulsa_Certificado_Inspecao::VerificaDiversos()
{
    certificates::VerificaDiversos(*this);
}

// The namespace prefix is needed: a bare RemoveChar(Line) would find this method first and call
// itself without end.
QString TF_Rel_Nota_Avulsa_Certificado_Inspecao::RemoveChar(const QString& Line)
{
    return certificates::RemoveChar(Line);
}

// Zero or non-zero is what counts for the guide's geometry; the click stores the result in
// layout_comestivel, where layouts can read it through field().
int TF_Rel_Nota_Avulsa_Certificado_Inspecao::VerificaProdutoComestivelNaoComestivel()
{
    return certificates::VerificaProdutoComestivelNaoComestivel(*this);
}

// Hands over *this, so the routine can reach the same totals that field() and setField() expose.
// The four wrappers after it do the same for their own data block.
void TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeTotaisCertificadoSanitario()
{
    certificates::ImprimeTotaisCertificadoSanitario(*this);
}

void TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeTotaisCertificadoSanitarioOrvinha()
{
    certificates::ImprimeTotaisCertificadoSanitarioOrvinha(*this);
}

void TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeTotaisGuiaTransitoRudessa()
{
    certificates::ImprimeTotaisGuiaTransitoRudessa(*this);
}

void TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeTotaisGuiaTransitoOrvinha()
{
    certificates::ImprimeTotaisGuiaTransitoOrvinha(*this);
}

void TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeTotaisGuiaTransitoBruvena()
{
    certificates::ImprimeTotaisGuiaTransitoBruvena(*this);
}

QString TF_Rel_Nota_Avulsa_Certificado_Inspecao::formName() const
{
    return QStringLiteral("F_Rel_Nota_Avulsa_Certificado_Inspecao");
}

// Looks a value up by exact, case-sensitive name and reads it at the moment of the call, so a
// layout sees what the user typed last. Unknown names give an invalid QVariant, which turns into
// an empty string or 0 when converted.
QVariant TF_Rel_Nota_Avulsa_Certificado_Inspecao::field(const QString& name) const
{
    // edits by component name
    for (dataaware::TEdit* e : {edSerie, edGrau1, edGrau2, edNumeroLacre, edtEstabelecimentoOrigem, edMeioTransporte,
                                edPlaca, EdtSif})
        if (e->objectName() == name)
            return e->Text();
    if (name == QLatin1String("edVias"))
        return edVias->Value();
    if (name == QLatin1String("VuvoduDateTimeEdit3"))
        return VuvoduDateTimeEdit3->Time();
    if (name == QLatin1String("Memo1"))
        return Memo1->Text();
    if (name == QLatin1String("rgTipoDocumento"))
        return rgTipoDocumento->ItemIndex();
    // the window's fields
    if (name == QLatin1String("LinIni")) return LinIni;
    if (name == QLatin1String("Col")) return Col;
    if (name == QLatin1String("Total_Quantidade")) return Total_Quantidade;
    if (name == QLatin1String("Total_Peso")) return Total_Peso;
    if (name == QLatin1String("Total_Formulario_Qtde")) return Total_Formulario_Qtde;
    if (name == QLatin1String("Total_Formulario_Peso")) return Total_Formulario_Peso;
    if (name == QLatin1String("Consignatario_Ini")) return Consignatario_Ini;
    if (name == QLatin1String("Consignatario_Fim")) return Consignatario_Fim;
    if (name == QLatin1String("Destino_Ini")) return Destino_Ini;
    if (name == QLatin1String("Destino_Fim")) return Destino_Fim;
    if (name == QLatin1String("ImprimeDiversos")) return ImprimeDiversos;
    if (name == QLatin1String("ChecouDiversos")) return ChecouDiversos;
    if (name == QLatin1String("layout_comestivel")) return layout_comestivel;
    // the invoice and the electronic document the window was opened for
    if (name == QLatin1String("SEQUENCIAL_NOTA_SAIDA")) return nota_.sequencialNotaSaida;
    if (name == QLatin1String("NOTA_SAIDA")) return nota_.notaSaida;
    if (name == QLatin1String("CODIGO_EMPRESA")) return nota_.codigoEmpresa;
    // The dotted names look like query fields but are answered from nota_, as it was given to the
    // constructor, not from a live query.
    if (name == QLatin1String("Q_NFeSelecionada.CIDADE")) return nota_.cidadeDocumento;
    if (name == QLatin1String("Q_NFeSelecionada.NOME_EMPRESA")) return nota_.nomeEmpresaDocumento;
    if (name == QLatin1String("Q_Empresa.CIDADE")) return nota_.cidadeEmpresa;
    if (name == QLatin1String("Q_Empresa.NOME_EMPRESA")) return nota_.nomeEmpresa;
    return {};
}

// Accepts only the window's working fields; for edits, the memo and the invoice's keys it returns
// false and changes nothing. The list of names mirrors the one in field(), so a new working field
// belongs in both.
bool TF_Rel_Nota_Avulsa_Certificado_Inspecao::setField(const QString& name, const QVariant& value)
{
    // Each helper stores and returns true, even when the value does not convert: setting LinIni
    // from "abc" stores 0 and still returns true.
    auto texto = [&](QString& f) { f = value.toString(); return true; };
    auto numero = [&](double& f) { f = value.toDouble(); return true; };
    auto inteiro = [&](int& f) { f = value.toInt(); return true; };
    auto logico = [&](bool& f) { f = value.toBool(); return true; };
    if (name == QLatin1String("LinIni")) return inteiro(LinIni);
    if (name == QLatin1String("Col")) return inteiro(Col);
    if (name == QLatin1String("Total_Quantidade")) return numero(Total_Quantidade);
    if (name == QLatin1String("Total_Peso")) return numero(Total_Peso);
    if (name == QLatin1String("Total_Formulario_Qtde")) return numero(Total_Formulario_Qtde);
    if (name == QLatin1String("Total_Formulario_Peso")) return numero(Total_Formulario_Peso);
    if (name == QLatin1String("Consignatario_Ini")) return texto(Consignatario_Ini);
    if (name == QLatin1String("Consignatario_Fim")) return texto(Consignatario_Fim);
    if (name == QLatin1String("Destino_Ini")) return texto(Destino_Ini);
    if (name == QLatin1String("Destino_Fim")) return texto(Destino_Fim);
    if (name == QLatin1String("ImprimeDiversos")) return logico(ImprimeDiversos);
    if (name == QLatin1String("ChecouDiversos")) return logico(ChecouDiversos);
    if (name == QLatin1String("layout_comestivel")) return inteiro(layout_comestivel);
    return false;
}

// Matches the object names given by novaConsulta(). An unknown name gives nullptr, so the caller
// must check; the query stays the window's own.
db::Query* TF_Rel_Nota_Avulsa_Certificado_Inspecao::query(const QString& name) const
{
    for (db::Query* q : {Q_Relatorio, Q_RelatorioRudessa, Q_Verifica_Imprime_Dados, Q_Parametro_Impressao})
        if (q->objectName() == name)
            return q;
    return nullptr;
}

// The window has one printer; a null result means the name was not RDprint1.
textprint::TRDprint* TF_Rel_Nota_Avulsa_Certificado_Inspecao::printer(const QString& name) const
{
    return name == QLatin1String("RDprint1") ? RDprint1 : nullptr;
}

} // namespace talvo::layouts::certificates
