#include "edoc/U_eDocNotaPapel.h"
#include "edoc/GanchoBiblioteca.h"

#include "frame/U_DataModule_Library.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/report/Report.h"
#include "platform/report/ReportError.h"
#include "platform/ui/DialogBackend.h"
#include "platform/ui/Guard.h"

#include <QPrinter>

namespace talvo::edoc {

std::function<void(const QString&, int, int)> definirFormularioPapel TALVO_GANCHO;
std::function<void(QPrinter&)> aplicarFormularioPapel TALVO_GANCHO;

namespace {

const QString kCR = QStringLiteral("\r");

// One branch of Q_NotaFiscal; the outgoing and incoming branches differ only in how the
// note's own row, its category, its order and its load are reached.
QStringList ramoNotaFiscal(bool saida)
{
    const QString q = QStringLiteral("'FM999999990D00'");
    auto valor = [&](const char* expr, const char* nome) {
        return QStringLiteral("       TO_CHAR(%1, %2) %3,").arg(QString::fromLatin1(expr), q, QString::fromLatin1(nome));
    };
    QStringList s{
        QStringLiteral("SELECT 1 sel,"),
        QStringLiteral("       SUBSTR(v.dest_cnpj, 1, LENGTH(v.dest_cnpj) - 1) || '-' || SUBSTR(v.dest_cnpj, LENGTH(v.dest_cnpj), 1) cnpj_cpf_dest,"),
        QStringLiteral("       v.dest_xmun municipio_dest, v.dest_xlgr || ', ' || v.dest_nro endereco_dest,"),
        valor("v.vprod", "total_produtos"),
        valor("v.vbc", "base_calculo_icms"),
        valor("v.vicms", "valor_icms"),
        valor("v.vfrete", "valor_frete"),
        valor("v.voutro", "despesas_acessorias"),
        valor("v.vseg", "valor_seguro"),
        valor("v.vbcst", "TRANSP_BASE_ICMS_RETENCAO"),
        valor("v.vst", "TRANSP_VALOR_ICMS_RETENCAO"),
        QStringLiteral("       TO_CHAR(0, 'FM990D00') TRANSP_ALIQUOTA_ICMS_RETENCAO,"),
        QStringLiteral("       TO_CHAR(v.pesob, 'FM999990D00') PESO_BRUTO, TO_CHAR(v.pesol, 'FM999990D00') PESO_LIQUIDO,"),
        QStringLiteral("       nf.id_nota_fiscal, nf.codigo_empresa, nf.origem, nf.sequencial_nota, nf.tipo_documento, nf.especie,"),
        QStringLiteral("       nf.serie, nf.numero_documento, nf.categoria, nf.data_emissao, nf.data_saida_entrada, nf.id_entidade_dest,"),
        QStringLiteral("       nf.valor_total, nf.situacao, nf.forma_emissao, nf.chave_acesso, nf.numero_protocolo, nf.data_autorizacao,"),
        QStringLiteral("       nf.justificativa_cancelamento, nf.data_cancelamento, nf.nome_dest, nf.informacoes_complementares,"),
        QStringLiteral("       v.cnpj_emit, DECODE(nf.tipo_documento, 1, 'Saída', 'Entrada') tipo,"),
        QStringLiteral("       SUBSTR(talvo_nfe.descricao_situacao(nf.situacao, 'NF'), 1, 100) Situacao_nota,"),
        QStringLiteral("       SUBSTR(talvo_nfe.descricao_forma_emissao(nf.forma_emissao), 1, 100) Modo,"),
        QStringLiteral("       nf.numero_protocolo || ' - ' || TO_CHAR(nf.data_autorizacao, 'dd/mm/yyyy HH24:MI:SS') protocolo,"),
        QStringLiteral("       nf.numero_protocolo_cancelamento || ' - ' || TO_CHAR(nf.data_cancelamento, 'dd/mm/yyyy HH24:MI:SS') protocolo_cancelamento,"),
        QStringLiteral("       cat.id_layout_nota_fiscal, cat.descricao desc_categoria, v.forma_pagamento,"),
        QStringLiteral("       DECODE(cond.tipo_condicao, 0, 'CONTADO', 'CREDITO') condicao_venda,"),
        QStringLiteral("       cond.sequencial_condicao_pagamento,"),
        QStringLiteral("       (SELECT MAX(pc.quantidade_dias) FROM talvo_ven.parcela_condicao pc"),
        QStringLiteral("         WHERE pc.sequencial_condicao_pagamento = cond.sequencial_condicao_pagamento) prazo,"),
        saida ? QStringLiteral("       talvo.extenso_espanhol(nf.valor_total, NVL(ns.codigo_indice, 1)) valor_total_extenso,")
              : QStringLiteral("       talvo.extenso_espanhol(nf.valor_total, 1) valor_total_extenso,"),
        QStringLiteral("       (SELECT NVL(SUM(i.valor_icms), 0) FROM talvo_nfe.item_nota i"),
        QStringLiteral("         WHERE i.id_nota_fiscal = nf.id_nota_fiscal AND i.aliquota_icms = 5) valor_iva_5,"),
        QStringLiteral("       (SELECT NVL(SUM(i.valor_icms), 0) FROM talvo_nfe.item_nota i"),
        QStringLiteral("         WHERE i.id_nota_fiscal = nf.id_nota_fiscal AND i.aliquota_icms = 10) valor_iva_10,"),
        QStringLiteral("       (SELECT NVL(SUM(i.valor_icms), 0) FROM talvo_nfe.item_nota i"),
        QStringLiteral("         WHERE i.id_nota_fiscal = nf.id_nota_fiscal AND i.aliquota_icms IN (5, 10)) valor_iva,"),
        QStringLiteral("       ro.data_saida data_saida_romaneio, ro.marca_veiculo desc_marca_veiculo,"),
        QStringLiteral("       v.transp_xnome razao_social_transp, v.transp_cnpj cnpj_transp,"),
        // the driver's employee row; a load without one keeps the name typed on it
        QStringLiteral("       NVL(mot.nome, ro.nome_motorista) nome_motorista, ment.rg_inscricao rg_motorista,"),
        QStringLiteral("       DECODE(ment.id_entidade, NULL, NULL, ment.endereco || ', ' || ment.numero) endereco_motorista,"),
        QStringLiteral("       v.emit_xlgr || ' ' || v.emit_nro || ' - ' || v.emit_xmun ponto_partida,"),
        QStringLiteral("       v.dest_xlgr || ' ' || v.dest_nro || ' - ' || v.dest_xmun ponto_chegada,"),
        QStringLiteral("       'EMBARQUE No.: ' || %1.sequencial_romaneio || ' Pedido: ' || pe.numero_pedido || ' NF: ' || nf.numero_documento rodape,")
            .arg(saida ? QStringLiteral("ns") : QStringLiteral("pe")),
        QStringLiteral("       talvo.extenso_ingles(nf.valor_total) valor_total_extenso_ingles,"),
        QStringLiteral("       nf.valor_total valor_liquido,"),
        saida ? QStringLiteral("       ns.observacoes_corpo,") : QStringLiteral("       NULL observacoes_corpo,"),
        QStringLiteral("       SUBSTR(TRUNC(v.cfop) || nat.nome, 1, 4) natureza_operacao,"),
        QStringLiteral("       SUBSTR(TRUNC(v.cfop) || nat.nome, 1, 4) codigo_natureza_operacao,"),
        QStringLiteral("       SUBSTR(TRUNC(v.cfop) || nat.nome, 5) desc_natureza_operacao,"),
        QStringLiteral("       TO_CHAR(SYSDATE, 'HH24:MI:SS') hora_emissao,"),
        QStringLiteral("       v.transp_xender xEnder_TRANS, v.transp_xmun xMun_TRANS, v.transp_uf UF_TRANS,"),
        QStringLiteral("       v.transp_ie IE_TRANS, v.transp_cnpj CPF_CNPJ_TRANS,"),
        saida ? QStringLiteral("       NULL entrada, 'X' saida") : QStringLiteral("       'X' entrada, NULL saida"),
    };
    if (saida)
        s << QStringLiteral("  FROM talvo_nfe.nota_fiscal nf, talvo_nfe.vw_nfe2 v, talvo_mat.nota_saida ns, talvo_ven.pedido pe,")
          << QStringLiteral("       talvo_ven.categoria_pedido cat, talvo_ven.condicao_pagamento cond, talvo_ven.romaneio ro,")
          << QStringLiteral("       talvo_rh.funcionario mot, talvo_ven.entidade ment, talvo_mat.natureza_operacao nat")
          << QStringLiteral(" WHERE nf.id_nota_fiscal = :id_nota_fiscal AND nf.tipo_documento = 1")
          << QStringLiteral("   AND v.id_nota_fiscal = nf.id_nota_fiscal AND v.tipo_documento = nf.tipo_documento")
          << QStringLiteral("   AND ns.sequencial_nota_saida = nf.sequencial_nota")
          << QStringLiteral("   AND pe.sequencial_pedido(+) = ns.sequencial_pedido")
          << QStringLiteral("   AND cat.sequencial_categoria_pedido = ns.sequencial_categoria_pedido")
          << QStringLiteral("   AND cond.sequencial_condicao_pagamento(+) = ns.sequencial_condicao_pagamento")
          << QStringLiteral("   AND ro.sequencial_romaneio(+) = ns.sequencial_romaneio")
          << QStringLiteral("   AND mot.codigo_funcionario(+) = ro.codigo_motorista")
          << QStringLiteral("   AND ment.id_entidade(+) = mot.id_entidade")
          << QStringLiteral("   AND nat.codigo_natureza_operacao(+) = v.cfop")
          << QStringLiteral("   AND EXISTS (SELECT 1 FROM talvo_nfe.item_nota it WHERE it.id_nota_fiscal = nf.id_nota_fiscal)");
    else
        s << QStringLiteral("  FROM talvo_nfe.nota_fiscal nf, talvo_nfe.vw_nfe2 v, talvo_mat.nota_entrada ne,")
          << QStringLiteral("       talvo_ven.boletim_ocorrencia_dev bo, talvo_mat.nota_saida nso, talvo_ven.pedido pe,")
          << QStringLiteral("       talvo_mat.categoria_nota_entrada cat, talvo_ven.condicao_pagamento cond, talvo_ven.romaneio ro,")
          << QStringLiteral("       talvo_rh.funcionario mot, talvo_ven.entidade ment, talvo_mat.natureza_operacao nat")
          << QStringLiteral(" WHERE nf.id_nota_fiscal = :id_nota_fiscal AND nf.tipo_documento = 0")
          << QStringLiteral("   AND v.id_nota_fiscal = nf.id_nota_fiscal AND v.tipo_documento = nf.tipo_documento")
          << QStringLiteral("   AND ne.sequencial_nota_entrada = nf.sequencial_nota")
          << QStringLiteral("   AND bo.sequencial_nota_entrada(+) = ne.sequencial_nota_entrada")
          << QStringLiteral("   AND nso.sequencial_nota_saida(+) = bo.sequencial_nota_saida")
          << QStringLiteral("   AND pe.sequencial_pedido(+) = nso.sequencial_pedido")
          << QStringLiteral("   AND cat.sequencial_categoria_entrada = ne.sequencial_categoria_entrada")
          << QStringLiteral("   AND cond.sequencial_condicao_pagamento(+) = pe.sequencial_condicao_pagamento")
          << QStringLiteral("   AND ro.sequencial_romaneio(+) = pe.sequencial_romaneio")
          << QStringLiteral("   AND mot.codigo_funcionario(+) = ro.codigo_motorista")
          << QStringLiteral("   AND ment.id_entidade(+) = mot.id_entidade")
          << QStringLiteral("   AND nat.codigo_natureza_operacao(+) = v.cfop")
          << QStringLiteral("   AND EXISTS (SELECT 1 FROM talvo_nfe.item_nota it WHERE it.id_nota_fiscal = nf.id_nota_fiscal)");
    return s;
}

} // namespace

QStringList sqlNotaFiscalPapel()
{
    QStringList s = ramoNotaFiscal(true);
    s << QStringLiteral("UNION ALL") << ramoNotaFiscal(false);
    return s;
}

QStringList sqlItemNotaPapel()
{
    // Items in KG carry the weight as their quantity; the units are on the sales-product
    // or service-item row.
    const QString unidades = QStringLiteral("NVL(isp.quantidade, ins.quantidade)");
    return {
        QStringLiteral("SELECT x.codigo_produto, x.quantidade, x.peso, x.quantidadeComercial, x.descricao, x.valor_unitario,"),
        QStringLiteral("       x.base_iva_isentas, x.base_iva_5, x.base_iva_10,"),
        QStringLiteral("       SUM(x.base_iva_isentas) OVER () total_iva_isentas, SUM(x.base_iva_5) OVER () total_iva_5,"),
        QStringLiteral("       SUM(x.base_iva_10) OVER () total_iva_10,"),
        QStringLiteral("       x.quantidade || ' UNID. ' || x.descricao || ' '"),
        QStringLiteral("         || REPLACE(TO_CHAR(TRUNC(x.peso, 2), 'FM9999999999999990.00'), '.', ',') || ' KG.' desc_item,"),
        QStringLiteral("       x.unidade_medida, x.total_item, x.classificacao_fiscal, x.situacao_tributaria,"),
        QStringLiteral("       x.total_item valor_total_item,"),
        QStringLiteral("       SUM(x.quantidade) OVER () quantidade_total, SUM(x.peso) OVER () peso_total"),
        QStringLiteral("  FROM (SELECT i.codigo_produto,"),
        QStringLiteral("               DECODE(i.unidade_medida, 'KG', ") + unidades + QStringLiteral(", i.quantidade) quantidade,"),
        QStringLiteral("               DECODE(i.unidade_medida, 'KG', i.quantidade, ") + unidades + QStringLiteral(") peso,"),
        QStringLiteral("               i.quantidade quantidadeComercial, i.descricao,"),
        QStringLiteral("               TO_CHAR(i.valor_unitario, 'FM999990D00') valor_unitario,"),
        QStringLiteral("               DECODE(NVL(i.aliquota_icms, 0), 0, i.valor_total, 0) base_iva_isentas,"),
        QStringLiteral("               DECODE(i.aliquota_icms, 5, i.valor_total, 0) base_iva_5,"),
        QStringLiteral("               DECODE(i.aliquota_icms, 10, i.valor_total, 0) base_iva_10,"),
        QStringLiteral("               i.unidade_medida, TO_CHAR(i.valor_total, 'FM999990D00000') total_item,"),
        QStringLiteral("               i.codigo_ncm classificacao_fiscal, TO_CHAR(i.cst_icms, 'FM000') situacao_tributaria,"),
        QStringLiteral("               i.id_item_nota"),
        QStringLiteral("          FROM talvo_nfe.item_nota i, talvo_nfe.nota_fiscal nf,"),
        QStringLiteral("               talvo_ven.item_saida_produto isp, talvo_mat.item_nota_servico ins"),
        QStringLiteral("         WHERE i.id_nota_fiscal = :id_nota_fiscal"),
        QStringLiteral("           AND nf.id_nota_fiscal = i.id_nota_fiscal"),
        QStringLiteral("           AND isp.id_item_nota(+) = i.id_item_nota"),
        QStringLiteral("           AND ins.sequencial_nota_saida(+) = nf.sequencial_nota"),
        QStringLiteral("           AND ins.codigo_produto(+) = i.codigo_produto) x"),
        QStringLiteral(" ORDER BY x.id_item_nota"),
    };
}

QStringList sqlLayoutPapel()
{
    return {QStringLiteral("SELECT * FROM TALVO_FIS.LAYOUT_NOTA_FISCAL WHERE ID_LAYOUT_NOTA_FISCAL = :ID_LAYOUT_NOTA_FISCAL")};
}

BotoesPapel habilitacaoBotoesPapel(bool habilitar, bool habilitarCasoException, bool abaRomaneioAtiva)
{
    BotoesPapel b;
    b.cancelaIntegral = habilitar;
    b.documentos = habilitar || habilitarCasoException;
    b.comprovante = habilitar || habilitarCasoException;
    b.cancelaFormulario = habilitar && abaRomaneioAtiva;
    return b;
}

NotaPapel::NotaPapel(db::Database* banco) : banco_(banco)
{
    Q_NotaFiscal.setObjectName(QStringLiteral("Q_NotaFiscal"));
    Q_NotaFiscal.SQL().setLines(sqlNotaFiscalPapel());
    Q_ItemNota.setObjectName(QStringLiteral("Q_ItemNota"));
    Q_ItemNota.SQL().setLines(sqlItemNotaPapel());
    ppQ_Reports.setObjectName(QStringLiteral("ppQ_Reports"));
    ppQ_Reports.SQL().setLines(sqlLayoutPapel());
    Q_NotaFiscal.AfterScroll = [this](db::DataSet&) { Q_NotaFiscalAfterScroll(); };
}

NotaPapel::~NotaPapel()
{
    removePipelinesNotaFiscal();
}

db::Database* NotaPapel::banco() const
{
    return banco_ ? banco_ : &frame::Data_Base();
}

bool NotaPapel::verificaSelecaoImpressao(db::Query* selecao)
{
    bool resultado = true;
    const int linhas = selecao && selecao->Active() ? selecao->RecordCount() : 0;
    if (linhas == 0) {
        ui::MessageDlg(QStringLiteral("Atenção! Selecione uma nota para prosseguir! "), ui::mtWarning, {ui::mbOK});
        resultado = false;
    }
    if (linhas >= 51) {
        ui::MessageDlg(QStringLiteral("Atenção! Envio não permitido, selecione no máximo 50 Notas"), ui::mtWarning, {ui::mbOK});
        return false;
    }
    if (linhas > 0) {
        for (selecao->First(); !selecao->Eof(); selecao->Next()) {
            if (selecao->FieldByName(QStringLiteral("SITUACAO"))->AsString() != QLatin1String("D")) {
                ui::MessageDlg(QStringLiteral("Atenção! Somente é permitido imprimir Notas em Digitação!"), ui::mtWarning,
                               {ui::mbOK});
                resultado = false;
                break;
            }
        }
        selecao->First();
    }
    return resultado;
}

void NotaPapel::AtribuiPropriedadesImpressora()
{
    if (definirFormularioPapel)
        definirFormularioPapel(QStringLiteral("Custom"), 18, 18);
}

void NotaPapel::CriaNovoReport()
{
    CurrentReport.reset();
    CurrentReport = std::make_unique<report::Report>();
    CurrentReport->library = &frame::Biblioteca();
    CurrentReport->deviceType = report::DeviceType::Printer;
    CurrentReport->showPrintDialog = true;
    const QString impressora = impressoraPreferida ? impressoraPreferida().trimmed() : QString();
    if (!impressora.isEmpty())
        CurrentReport->printerName = impressora;
}

void NotaPapel::removePipelinesNotaFiscal()
{
    if (CurrentReport) {
        CurrentReport->setDataSource(QStringLiteral("RBpp_NotaFiscal"), nullptr);
        CurrentReport->setDataSource(QStringLiteral("RBpp_ItemNota"), nullptr);
    }
    RBpp_NotaFiscal.reset();
    RBpp_ItemNota.reset();
}

void NotaPapel::criaPipelinesNotaFiscal(int idNotaFiscal)
{
    for (db::Query* q : {&Q_NotaFiscal, &Q_ItemNota}) {
        q->Close();
        q->SetDatabase(banco());
        q->ParamByName(QStringLiteral("id_nota_fiscal"))->SetAsInteger(idNotaFiscal);
    }
    Q_NotaFiscal.Open();
    if (!Q_ItemNota.Active())
        Q_ItemNota.Open();
    RBpp_NotaFiscal = std::make_unique<framework::RelatorioDataSet>(&Q_NotaFiscal);
    RBpp_ItemNota = std::make_unique<framework::RelatorioDataSet>(&Q_ItemNota);
    // A pipeline opens on its first record: a layout reads the note's header anywhere.
    RBpp_NotaFiscal->first();
    RBpp_ItemNota->first();
    if (CurrentReport) {
        CurrentReport->setDataSource(QStringLiteral("RBpp_NotaFiscal"), RBpp_NotaFiscal.get());
        CurrentReport->setDataSource(QStringLiteral("RBpp_ItemNota"), RBpp_ItemNota.get());
    }
}

void NotaPapel::Q_NotaFiscalAfterScroll()
{
    Q_ItemNota.Close();
    Q_ItemNota.SetDatabase(banco());
    Q_ItemNota.Open();
}

void NotaPapel::setarSituacaoNotaImpressa(int idNotaFiscal)
{
    try {
        db::Query q;
        q.SetDatabase(banco());
        q.SQL().setLines({QStringLiteral("BEGIN"),
                          QStringLiteral("  UPDATE talvo_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal = :id_nota_fiscal;"),
                          QStringLiteral("  COMMIT;"), QStringLiteral("END;")});
        q.ParamByName(QStringLiteral("id_nota_fiscal"))->SetAsInteger(idNotaFiscal);
        q.ExecSQL();
    } catch (const std::exception& e) {
        throw std::runtime_error((QStringLiteral("Problemas ao setar a situação da Nota para Impressa! ") + kCR
                                  + QString::fromUtf8(e.what()))
                                     .toStdString());
    }
}

bool NotaPapel::imprimirRelatorio(report::Report& relatorio)
{
    ui::PrintRequest pedido;
    pedido.printer = relatorio.printerName.isEmpty() ? ui::currentPrinterName() : relatorio.printerName;
    if (relatorio.printerName.isEmpty())
        pedido.file = ui::currentPrintFile();
    const auto escolha = ui::dialogBackend().print(pedido);
    if (!escolha)
        return false;
    if (enviar)
        return enviar(relatorio, *escolha);
    if (!escolha->file.isEmpty()) {
        // "Imprimir para arquivo (PDF)": the report's pages as the preview shows them.
        relatorio.writePdf(escolha->file);
        return true;
    }
    QPrinter impressora(QPrinter::HighResolution);
    if (!escolha->printer.isEmpty())
        impressora.setPrinterName(escolha->printer);
    impressora.setCopyCount(escolha->copies);
    impressora.setDocName(relatorio.name);
    if (aplicarFormularioPapel)
        aplicarFormularioPapel(impressora);
    if (!impressora.isValid())
        throw report::ReportError(QStringLiteral("No printer available for report '%1'").arg(relatorio.name));
    return relatorio.printTo(impressora);
}

bool NotaPapel::imprimeNotaLayout(db::Query* selecao)
{
    if (!verificaSelecaoImpressao(selecao))
        return false;
    AtribuiPropriedadesImpressora();
    selecao->First();
    if (!confirmarNumero || !confirmarNumero(selecao->FieldByName(QStringLiteral("NUMERO_DOCUMENTO"))->AsFloat()))
        return false;
    for (; !selecao->Eof(); selecao->Next()) {
        const int id = selecao->FieldByName(QStringLiteral("ID_NOTA_FISCAL"))->AsInteger();
        const QString numero = selecao->FieldByName(QStringLiteral("NUMERO_DOCUMENTO"))->AsString();
        CriaNovoReport();
        removePipelinesNotaFiscal();
        criaPipelinesNotaFiscal(id);
        const int layout = Q_NotaFiscal.IsEmpty() ? 0 : Q_NotaFiscal.FieldByName(QStringLiteral("ID_LAYOUT_NOTA_FISCAL"))->AsInteger();
        ppQ_Reports.Close();
        ppQ_Reports.SetDatabase(banco());
        ppQ_Reports.ParamByName(QStringLiteral("ID_LAYOUT_NOTA_FISCAL"))->SetAsInteger(layout);
        ppQ_Reports.Open();
        if (layout <= 0 || ppQ_Reports.IsEmpty()) {
            const QString categoria =
                Q_NotaFiscal.IsEmpty() ? QString() : Q_NotaFiscal.FieldByName(QStringLiteral("DESC_CATEGORIA"))->AsString();
            ui::MessageDlg(QStringLiteral("Layout não cadastrado na Categoria ") + categoria
                               + QStringLiteral("! Por favor, verifique!"),
                           ui::mtError, {ui::mbOK});
            return false;
        }
        // The template is found by the layout's name, as the layout editor stores it.
        const QString nome = ppQ_Reports.FieldByName(QStringLiteral("DESCRICAO"))->AsString();
        db::Query modelo;
        modelo.SetDatabase(banco());
        modelo.SQL().setLines({QStringLiteral("SELECT LAYOUT FROM TALVO_FIS.LAYOUT_NOTA_FISCAL WHERE DESCRICAO = :DESCRICAO"),
                               QStringLiteral(" ORDER BY ID_LAYOUT_NOTA_FISCAL")});
        modelo.ParamByName(QStringLiteral("DESCRICAO"))->SetAsString(nome);
        modelo.Open();
        if (modelo.IsEmpty() || modelo.FieldByName(QStringLiteral("LAYOUT"))->IsNull()) {
            ui::MessageDlg(QStringLiteral("Layout não cadastrado na Categoria ")
                               + Q_NotaFiscal.FieldByName(QStringLiteral("DESC_CATEGORIA"))->AsString()
                               + QStringLiteral("! Por favor, verifique!"),
                           ui::mtError, {ui::mbOK});
            return false;
        }
        CurrentReport->loadTemplate(modelo.FieldByName(QStringLiteral("LAYOUT"))->AsBytes());
        CurrentReport->name = nome;
        // A closed print dialog printed nothing: the note stays in typing and the run ends.
        if (!imprimirRelatorio(*CurrentReport))
            return false;
        try {
            setarSituacaoNotaImpressa(id);
        } catch (const std::exception& e) {
            // The form is printed but the note is still 'D': the user must know which one.
            ui::MessageDlg(QStringLiteral("A Nota ") + numero + QStringLiteral(" foi impressa. ") + QString::fromUtf8(e.what()),
                           ui::mtError, {ui::mbOK});
            return false;
        }
    }
    return true;
}

void NotaPapel::cancelaNotaImpressa(int idNotaFiscal, bool confirmado,
                                    const std::function<void(int, const QDateTime&)>& cancelarNotaPacote, bool pais5860)
{
    db::Database* b = banco();
    Q_cancelamento.Close();
    Q_cancelamento.SetDatabase(b);
    Q_cancelamento.SQL().setLines(
        {QStringLiteral("SELECT nf.chave_acesso, nf.id_nota_fiscal, nf.numero_documento, nf.serie, nf.situacao,"),
         QStringLiteral("       nf.justificativa_cancelamento, nf.data_emissao,"),
         QStringLiteral("       NVL(nf.data_cancelamento, SYSDATE) data_cancelamento_nfe"),
         QStringLiteral("  FROM talvo_nfe.nota_fiscal nf"), QStringLiteral(" WHERE nf.id_nota_fiscal = :id_nota_fiscal")});
    Q_cancelamento.ParamByName(QStringLiteral("id_nota_fiscal"))->SetAsInteger(idNotaFiscal);
    Q_cancelamento.Open();
    if (Q_cancelamento.IsEmpty() || Q_cancelamento.FieldByName(QStringLiteral("situacao"))->AsString() != QLatin1String("A")) {
        ui::MessageDlg(QStringLiteral("Atenção! Somente é permitido cancelar uma nota fiscal eletrônica na situação \"Impressa\"!"),
                       ui::mtWarning, {ui::mbOK});
        return;
    }
    if (!confirmado)
        return;
    const bool minha = !b->InTransaction();
    try {
        if (minha)
            b->StartTransaction();
        cancelarNotaPacote(idNotaFiscal, Q_cancelamento.FieldByName(QStringLiteral("data_cancelamento_nfe"))->AsDateTime());
        if (minha)
            b->Commit();
    } catch (const std::exception& e) {
        const QString texto = QStringLiteral("Ocorreu um erro durante o cancelamento da Nota.") + kCR
                              + QStringLiteral("Verifique a mensagem destacada em vermelho no campo \"\"Progresso\"\" !");
        if (!pais5860)
            ui::MessageDlg(texto, ui::mtError, {ui::mbOK});
        if (minha && b->InTransaction())
            b->Rollback();
        throw std::runtime_error(texto.toStdString() + "\r" + e.what());
    }
}

} // namespace talvo::edoc
