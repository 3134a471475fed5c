/*
 * Prints the bank slips of the invoices picked in a grid, by one of two routes. AbreNotas opens
 * the list, the first show selects its rows and proposes a bank and a number, and a print click
 * gathers the selected invoice keys in clausula_in or in the TALVO.CLAUSULA_IN table.
 * b_imprimeClick then hands a query and a text printer to the bank's routine, while
 * B_ImpressaoLaserClick walks the titles itself and sends each to the laser or the CobreBemX
 * output. Each click builds its statement from a base text kept by FormCreate, so one click's
 * filter does not pile up on another's.
 */
#include "finance/receivables/slips/U_Nota_Faturada_Detalhe_Impressao.h"

#include "finance/receivables/slips/RegrasBoleto.h"
#include "finance/receivables/slips/U_EdocImpressaoBoleto.h"
#include "finance/receivables/slips/U_MensagemNossoNumero.h"
#include "frame/PrintDispatch.h"
#include "frame/U_PermissaoBoleto.h"
#include "frame/U_DataModule_Library.h"
#include "frame/U_RotinasBanco.h"
#include "framework/C_PesquisaGlobal.h"
#include "platform/format/Numbers.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPalette>
#include <QSettings>
#include <QVBoxLayout>

#include <memory>

namespace talvo::finance {

namespace {

// The text is set but the query is not opened. It gets dono as its owner, so the form has no
// delete of its own for it.
db::Query* consulta(QObject* dono, const char* nome, const QStringList& linhas)
{
    auto* q = new db::Query(dono);
    q->setObjectName(QString::fromLatin1(nome));
    q->SetDatabase(&frame::Data_Base());
    q->SQL().setLines(linhas);
    return q;
}

// The columns every list statement gives, before its own `marchant` and `distribuir`.
QStringList colunasLista(const QString& cliente)
{
    // DISTINCT matters because an invoice joins once to each open title. Two titles at the same
    // bank with the same situation give one row, while titles at two banks give two rows, one for
    // each bank. Street and postcode both depend on endereco_cobranca, so they come from the same
    // address. The last column ends in a comma because the caller must add more.
    return {
        QStringLiteral("SELECT /*PRG# 4493*/ DISTINCT titulo_receber.codigo_banco, nota_saida.sequencial_nota_saida,"),
        QStringLiteral("       nota_saida.nota_saida, nota_saida.valor_total, nota_saida.data_emissao,"),
        QStringLiteral("       %1.cgc, %1.inscricao_estadual, %1.razao_social,").arg(cliente),
        QStringLiteral("       DECODE(%1.endereco_cobranca, NULL, %1.endereco || ' ' || %1.numero,").arg(cliente),
        QStringLiteral("              %1.endereco_cobranca || ' ' || %1.numero_cobranca) endereco,").arg(cliente),
        QStringLiteral("       DECODE(%1.endereco_cobranca, NULL, %1.cep, %1.cep_cobranca) cep,").arg(cliente),
        QStringLiteral("       cidade.descricao, cidade.uf,"),
        QStringLiteral("       DECODE(titulo_receber.situacao, 'G', 'Gerado', 'I', 'Impresso', '') situacao,"),
        QStringLiteral("       DECODE(%1.utiliza_mora_diaria, 1, %1.percentual_mora_diaria,").arg(cliente),
        QStringLiteral("              especie_cobranca.percentual_mora_diaria) / 100 mora,"),
    };
}

// The subquery counts the load's orders whose representative belongs to the same entity as the
// customer and has a commission type of composition 'R'. It is tied to the load and not to the
// invoice, so invoices of one load show the same count.
QStringList marchantDaCarga()
{
    return {
        QStringLiteral("       (SELECT COUNT(*) FROM talvo_ven.pedido p, talvo_fin.cliente pc, talvo_fin.representante r,"),
        QStringLiteral("               talvo_fin.tipo_comissao tc"),
        QStringLiteral("         WHERE p.sequencial_romaneio = nota_saida.sequencial_romaneio"),
        QStringLiteral("           AND pc.codigo_cliente = p.codigo_cliente"),
        QStringLiteral("           AND r.codigo_representante = p.codigo_representante"),
        QStringLiteral("           AND r.id_entidade = pc.id_entidade"),
        QStringLiteral("           AND tc.codigo_tipo_comissao = r.codigo_tipo_comissao"),
        QStringLiteral("           AND tc.composicao = 'R') marchant,"),
        QStringLiteral("       romaneio.distribuir"),
    };
}

// The outer joins keep an invoice whose postcode or city is not registered; its city columns are
// then null. With plain joins the invoice would drop out of the list and could not be selected for
// printing.
QStringList enderecoCliente(const QString& cliente)
{
    return {
        QStringLiteral("   AND cep.cep(+) = DECODE(%1.endereco_cobranca, NULL, %1.cep, %1.cep_cobranca)").arg(cliente),
        QStringLiteral("   AND cidade.id_cidade(+) = cep.codigo_cidade"),
    };
}

// The marchant form differs in two points: it adds the invoice's order category and takes the
// customer from the invoice instead of the title. The rest of the statement is shared, so a change
// here reaches both lists.
QStringList sqlNotaCarga(bool marchant)
{
    const QString cliente = QStringLiteral("cliente");
    QStringList s = colunasLista(cliente);
    if (marchant)
        s << QStringLiteral("       nota_saida.sequencial_categoria_pedido,");
    s << marchantDaCarga();
    // The titles are reached through the order, from invoice to order to relation to title, and
    // the species is the order's. Titles with a DATA_BAIXA and species of a type other than 'CO'
    // are left out, so an invoice that has nothing else does not appear.
    s << QStringLiteral("  FROM talvo_mat.nota_saida, talvo_ven.pedido, talvo_fin.relacionamento_titulo_receber rel,")
      << QStringLiteral("       talvo_fin.titulo_receber, talvo_fin.especie_cobranca, talvo_fin.cliente, talvo_fin.cep,")
      << QStringLiteral("       talvo_fin.cidade, talvo_ven.romaneio")
      << QStringLiteral(" WHERE nota_saida.sequencial_romaneio = :romaneio")
      << QStringLiteral("   AND romaneio.sequencial_romaneio = nota_saida.sequencial_romaneio")
      << QStringLiteral("   AND pedido.sequencial_pedido = nota_saida.sequencial_pedido")
      << QStringLiteral("   AND rel.sequencial_pedido = pedido.sequencial_pedido")
      << QStringLiteral("   AND titulo_receber.sequencial_titulo_receber = rel.sequencial_titulo_receber")
      << QStringLiteral("   AND titulo_receber.data_baixa IS NULL")
      << QStringLiteral("   AND especie_cobranca.id_especie_cobranca = pedido.id_especie_cobranca")
      << QStringLiteral("   AND especie_cobranca.tipo = 'CO'")
      << (marchant ? QStringLiteral("   AND cliente.codigo_cliente = nota_saida.codigo_cliente")
                   : QStringLiteral("   AND cliente.codigo_cliente = titulo_receber.codigo_cliente"))
      << enderecoCliente(cliente) << QStringLiteral(" ORDER BY nota_saida.nota_saida");
    return s;
}

// Here the title is linked to the invoice itself, with no order or load in between, and the
// species is the title's. The constants 0 and 'N' stand in for the load's marchant and distribuir,
// so that the grid and its readers find the same columns as in the load list.
QStringList sqlNotaAvulsa()
{
    QStringList s = colunasLista(QStringLiteral("cliente"));
    s << QStringLiteral("       0 marchant, 'N' distribuir")
      << QStringLiteral("  FROM talvo_mat.nota_saida, talvo_fin.relacionamento_titulo_receber rel,")
      << QStringLiteral("       talvo_fin.titulo_receber, talvo_fin.especie_cobranca, talvo_fin.cliente, talvo_fin.cep,")
      << QStringLiteral("       talvo_fin.cidade")
      << QStringLiteral(" WHERE nota_saida.sequencial_nota_saida = :sequencial_nota_saida")
      << QStringLiteral("   AND rel.sequencial_nota_saida = nota_saida.sequencial_nota_saida")
      << QStringLiteral("   AND titulo_receber.sequencial_titulo_receber = rel.sequencial_titulo_receber")
      << QStringLiteral("   AND titulo_receber.data_baixa IS NULL")
      << QStringLiteral("   AND especie_cobranca.id_especie_cobranca = titulo_receber.id_especie_cobranca")
      << QStringLiteral("   AND especie_cobranca.tipo = 'CO'")
      << QStringLiteral("   AND cliente.codigo_cliente = titulo_receber.codigo_cliente")
      << enderecoCliente(QStringLiteral("cliente")) << QStringLiteral(" ORDER BY nota_saida.nota_saida");
    return s;
}

// The data contract of the banks' print routines; `avulsa` takes species and agent from
// the title instead of the order.
QStringList sqlImpressao(bool avulsa)
{
    // Index 1, also assumed for a null index, leaves the value as it is. Another index multiplies
    // it by that index's rate at the base date: a value of 100 at a rate of 5 gives 500.
    const QString valor = QStringLiteral(
        "DECODE(NVL(titulo_receber.codigo_indice, 1), 1, titulo_receber.valor, "
        "titulo_receber.valor * talvo_fin.valor_indice(titulo_receber.codigo_indice, :data_base))");
    const QString agente = avulsa ? QStringLiteral("titulo_receber.codigo_representante")
                                  : QStringLiteral("pedido.codigo_representante");
    // The first slip number is a bound value returned as a column on each row, so whoever reads
    // the rows also finds the starting number there. The agent comes from the title or from the
    // order, according to avulsa.
    QStringList s{
        QStringLiteral("SELECT /*PRG# 4493*/ DISTINCT :numero_primeiro_boleto numero_primeiro_boleto,"),
        QStringLiteral("       titulo_receber.sequencial_titulo_receber, titulo_receber.data_emissao,"),
        QStringLiteral("       titulo_receber.numero_titulo, titulo_receber.numero_titulo_banco,"),
        QStringLiteral("       titulo_receber.data_desconto, titulo_receber.mora_diaria,"),
        QStringLiteral("       DECODE(e.impressao_vencimento_fat, 'O', titulo_receber.data_vencimento_original,"),
        QStringLiteral("              titulo_receber.data_vencimento) data_vencimento,"),
        QStringLiteral("       %1 valor,").arg(valor),
        // the discount the settlement gives, in the slip's currency as its value
        QStringLiteral("       ROUND(DECODE(NVL(titulo_receber.codigo_indice, 1), 1, 1,"),
        QStringLiteral("                    talvo_fin.valor_indice(titulo_receber.codigo_indice, :data_base))"),
        QStringLiteral("             * talvo_fin.pkg_titulo_receber.valor_desconto(titulo_receber.sequencial_titulo_receber,"),
        QStringLiteral("                                                           :data_base), 2) valor_desconto,"),
        QStringLiteral("       empresa.codigo_empresa, empresa.cgc CNPJ, empresa.razao_social nome_empresa,"),
        QStringLiteral("       cli.razao_social, cli.codigo_cliente, cidade.uf,"),
        QStringLiteral("       talvo.formata_cnpj(cli.cgc) cnpj_cliente,"),
        QStringLiteral("       cli.endereco || ' ' || cli.numero || ' - ' || cli.bairro endereco_bairro_cliente,"),
        QStringLiteral("       'CEP: ' || cli.cep_cobranca || ' - ' || cli.cidade_cobranca cep_cidade_cliente,"),
        QStringLiteral("       DECODE(cli.endereco_cobranca, NULL, cli.endereco || ' ' || cli.numero,"),
        QStringLiteral("              cli.endereco_cobranca || ' ' || cli.numero_cobranca) endereco,"),
        QStringLiteral("       DECODE(cli.endereco_cobranca, NULL, cli.bairro, cli.bairro_cobranca) bairro,"),
        QStringLiteral("       DECODE(cli.endereco_cobranca, NULL, cli.cep, cli.cep_cobranca) cep,"),
        QStringLiteral("       cli.razao_social || ', ' || talvo.formata_cnpj(cli.cgc) nome_cgc_cliente,"),
        QStringLiteral("       cli.codigo_cliente || '/' || %1 codigo_cliente_representante,").arg(agente),
        QStringLiteral("       %1 codigo_representante,").arg(agente),
        QStringLiteral("       cidade.descricao cidade,"),
        QStringLiteral("       e.valor_minimo valor_minimo_boleto, e.taxa_adicional,"),
        QStringLiteral("       ' ' instrucao, ' ' observacao_especie,"),
        QStringLiteral("       DECODE(cli.utiliza_mora_diaria, 1, cli.percentual_mora_diaria, e.percentual_mora_diaria) / 100 mora,"),
        // what the day's interest is charged on, and how MORA_DIARIA reads
        QStringLiteral("       titulo_receber.valor valor_titulo, config_talvo.calculo_mora"),
    };
    if (avulsa) {
        // The title hangs on the invoice directly, so neither the order table nor its species is
        // needed.
        s << QStringLiteral("  FROM talvo_mat.nota_saida, talvo_fin.relacionamento_titulo_receber rel,")
          << QStringLiteral("       talvo_fin.titulo_receber, talvo_fin.especie_cobranca e, talvo_fin.cliente cli,")
          << QStringLiteral("       talvo_fin.cep, talvo_fin.cidade, talvo_fis.empresa, talvo.config_talvo")
          << QStringLiteral(" WHERE rel.sequencial_nota_saida = nota_saida.sequencial_nota_saida")
          << QStringLiteral("   AND titulo_receber.sequencial_titulo_receber = rel.sequencial_titulo_receber")
          << QStringLiteral("   AND e.id_especie_cobranca = titulo_receber.id_especie_cobranca");
    } else {
        // The title hangs on the order, which also supplies the species. The aliases e, cli and
        // rel match the other branch, because the shared conditions below use them.
        s << QStringLiteral("  FROM talvo_mat.nota_saida, talvo_ven.pedido, talvo_fin.relacionamento_titulo_receber rel,")
          << QStringLiteral("       talvo_fin.titulo_receber, talvo_fin.especie_cobranca e, talvo_fin.cliente cli,")
          << QStringLiteral("       talvo_fin.cep, talvo_fin.cidade, talvo_fis.empresa, talvo.config_talvo")
          << QStringLiteral(" WHERE pedido.sequencial_pedido = nota_saida.sequencial_pedido")
          << QStringLiteral("   AND rel.sequencial_pedido = pedido.sequencial_pedido")
          << QStringLiteral("   AND titulo_receber.sequencial_titulo_receber = rel.sequencial_titulo_receber")
          << QStringLiteral("   AND e.id_especie_cobranca = pedido.id_especie_cobranca");
    }
    // With :banco at 0 the DECODE compares the species' bank with itself and lets any bank
    // through; another value restricts the rows to that bank. The text stops inside the WHERE
    // clause, so SqlImpressaoBoletoNotas can go on with an "and". An ORDER BY added here would
    // break that.
    s << QStringLiteral("   AND titulo_receber.data_baixa IS NULL")
      << QStringLiteral("   AND e.tipo = 'CO'")
      << QStringLiteral("   AND e.codigo_banco = DECODE(:banco,0,e.codigo_banco,:banco)")
      << QStringLiteral("   AND cli.codigo_cliente = titulo_receber.codigo_cliente")
      << QStringLiteral("   AND cep.cep(+) = DECODE(cli.endereco_cobranca, NULL, cli.cep, cli.cep_cobranca)")
      << QStringLiteral("   AND cidade.id_cidade(+) = cep.codigo_cidade")
      << QStringLiteral("   AND empresa.codigo_empresa = titulo_receber.codigo_empresa");
    return s;
}

// An account column of the title's own account, else of the bank's default account.
QString conta(const QString& coluna)
{
    // The test is on the account's key, which is null when the outer join found no account for the
    // title. The choice is therefore made per account and not per column: if the title has its own
    // account but the column is empty there, the result is null and not the bank's value.
    return QStringLiteral("DECODE(CT.SEQUENCIAL_CONTA_CORRENTE, NULL, CC.%1, CT.%1)").arg(coluna);
}

// The same, of the correspondent account when the title has one.
QString correspondente(const QString& coluna)
{
    // For SACADOR_AVALISTA this gives DECODE(TR.SEQ_CONTA_CORRESPONDENTE, NULL, the text of conta,
    // CTC.SACADOR_AVALISTA). The order of preference is thus the correspondent account, the
    // title's own account, then the bank's default.
    return QStringLiteral("DECODE(TR.SEQ_CONTA_CORRESPONDENTE, NULL, %1, CTC.%2)").arg(conta(coluna), coluna);
}

} // namespace

// Builds the laser statement in two layers. The inner select gathers title, customer, company and
// account data in one row, and the outer one adds what depends on the inner aliases, such as the
// protest date from the due date and the formatted code from CODIGO_CEDENTE. It ends at the alias
// T without a WHERE, which SqlBoletoLaserNotas adds, so a column used for filtering or sorting
// must be among the inner aliases.
QStringList TextoBoletoLaserNotas(bool avulsa)
{
    // For a load the abatement text is cleaned before TO_NUMBER, so " 12,50" becomes "12.50", and
    // the customer's CNPJ loses its punctuation; with avulsa both are taken as stored. With avulsa
    // the agent is the title's, and a document number chosen from order or invoice falls back to
    // the title's own number when it is null.
    QStringList l;
    // The protest date exists only for a positive number of protest days: 5 gives the due date
    // plus five, null or 0 gives null. VENCIMENTO_JULIANO is the three-digit day of the year
    // followed by the year's last digit, so day 32 of a year ending in 5 gives 0325. :OPCAO_VALOR
    // 0 selects the title's value converted by its index; another number selects the open balance
    // at the base date. A null value becomes 0.
    l << "SELECT T.*,"
      << "       DECODE(SIGN(NVL(T.DIAS_PROTESTO, 0)), 1, TO_CHAR(T.DATA_VENCIMENTO + T.DIAS_PROTESTO, 'DD/MM/RRRR'), NULL) DATA_PROTESTO,"
      // the discount the settlement gives at the base date, whatever value the slip states
      << "       TALVO_FIN.PKG_TITULO_RECEBER.VALOR_DESCONTO(T.SEQUENCIAL_TITULO_RECEBER, :DATA_BASE) VALOR_DESCONTO,"
      << "       TO_CHAR(T.DATA_VENCIMENTO, 'DDD') || SUBSTR(TO_CHAR(T.DATA_VENCIMENTO, 'YYYY'), 4, 1) VENCIMENTO_JULIANO,"
      << "       TALVO_FIN.PKG_REMESSA.FORMATA_CODIGO_CEDENTE(T.CODIGO_BANCO, T.CODIGO_CEDENTE || T.DIGITO_CEDENTE) CODIGO_CEDENTE_FORMATADO"
      << "  FROM ("
      << "SELECT /*PRG# 4493*/ DISTINCT"
      << "       TR.SEQUENCIAL_TITULO_RECEBER, TR.DATA_EMISSAO, TR.NUMERO_TITULO_BANCO, TR.DESCONTO, TR.DATA_DESCONTO,"
      << "       TR.MORA_DIARIA, TR.VALOR VALOR_TITULO, TR.SEQ_CONTA_CORRESPONDENTE, TR.BANCO_CORRESPONDENTE,"
      << "       TR.CODIGO_EMPRESA_LOCAL EMPRESA_LOCAL,"
      << (avulsa ? QStringLiteral("       NVL(DECODE(B.NUMERO_DOCUMENTO_BOLETO, 'P', TO_CHAR(PD.NUMERO_PEDIDO), 'N', TO_CHAR(NS.NOTA_SAIDA), TR.NUMERO_TITULO), TR.NUMERO_TITULO) NUMERO_TITULO,")
                 : QStringLiteral("       DECODE(B.NUMERO_DOCUMENTO_BOLETO, 'P', TO_CHAR(PD.NUMERO_PEDIDO), 'N', TO_CHAR(NS.NOTA_SAIDA), TR.NUMERO_TITULO) NUMERO_TITULO,"))
      << "       TR.NUMERO_TITULO NUMERO_DOCUMENTO,"
      << "       DECODE(E.IMPRESSAO_VENCIMENTO_FAT, 'O', TR.DATA_VENCIMENTO_ORIGINAL, TR.DATA_VENCIMENTO) DATA_VENCIMENTO,"
      << "       NVL(DECODE(:OPCAO_VALOR, 0, DECODE(NVL(TR.CODIGO_INDICE, 1), 1, TR.VALOR,"
      << "                                          TR.VALOR * TALVO_FIN.VALOR_INDICE(TR.CODIGO_INDICE, :DATA_BASE)),"
      << "                  TALVO_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(TR.SEQUENCIAL_TITULO_RECEBER, :DATA_BASE)), 0) VALOR,"
      // the fine a late payer is charged, as the settlement charges it
      << "       TALVO_FIN.PKG_TITULO_RECEBER.VALOR_MULTA(TR.SEQUENCIAL_TITULO_RECEBER, TR.DATA_VENCIMENTO + 1) VALOR_MULTA,"
      << "       E.MULTA, E.PERCENTUAL_MORA_DIARIA, CA.DIAS_PROTESTO,"
      << "       NVL(E.TIPO_IDENTIFICADOR_BOLETO, 4) TIPO_IDENTIFICADOR_BOLETO, NVL(E.COBRANCA_REGISTRADA, 1) COBRANCA_REGISTRADA,"
      << "       E.CODIGO_CARTEIRA CARTEIRA, CA.CARTEIRA_IMPRESSAO, CA.ESPECIE_BOLETO,"
      << "       NVL(CA.TIPO_COBRANCA_CARTEIRA, 0) TIPO_COBRANCA_CARTEIRA,"
      << "       TALVO_FIN.PARCELA(TR.SEQUENCIAL_TITULO_RECEBER) PARCELA,"
      << "       NVL((SELECT SUM(TO_NUMBER("
      << (avulsa ? QStringLiteral("                   IT.COMPLEMENTO))")
                 : QStringLiteral("                   REPLACE(REPLACE(IT.COMPLEMENTO, ' ', ''), ',', '.')))"))
      << "              FROM TALVO_FIN.INSTRUCAO_TITULO IT, TALVO_FIN.INSTRUCAO_COBRANCA IC"
      << "             WHERE IC.CODIGO_INSTRUCAO_COBRANCA = IT.CODIGO_INSTRUCAO_COBRANCA"
      << "               AND IT.SEQUENCIAL_TITULO_RECEBER = TR.SEQUENCIAL_TITULO_RECEBER"
      << (avulsa ? QStringLiteral("               AND IC.CAMPO_MODIFICACAO = 'A'), 0) DESCONTO_ABATIMENTO,")
                 : QStringLiteral("               AND IC.CAMPO_MODIFICACAO = 'A' AND IC.TIPO_COMPLEMENTO = 'N'), 0) DESCONTO_ABATIMENTO,"))
      << "       CLI.RAZAO_SOCIAL NOME_CLIENTE, CLI.TIPO_PESSOA TIPO_INSCRICAO,"
      << (avulsa ? QStringLiteral("       CLI.CGC CNPJ_CLIENTE,")
                 : QStringLiteral("       REPLACE(REPLACE(REPLACE(CLI.CGC, '.', ''), '/', ''), '-', '') CNPJ_CLIENTE,"))
      << "       DECODE(TRIM(CLI.ENDERECO_COBRANCA), NULL, CLI.ENDERECO || ', ' || CLI.NUMERO, CLI.ENDERECO_COBRANCA) ENDERECO,"
      << "       DECODE(TRIM(CLI.ENDERECO_COBRANCA), NULL, CLI.BAIRRO, CLI.BAIRRO_COBRANCA) BAIRRO,"
      << "       REPLACE(REPLACE(DECODE(TRIM(CLI.ENDERECO_COBRANCA), NULL, CLI.CEP, CLI.CEP_COBRANCA), '-', ''), '.', '') CEP,"
      << "       (SELECT CI.DESCRICAO FROM TALVO_FIN.CEP CE, TALVO_FIN.CIDADE CI WHERE CI.ID_CIDADE = CE.CODIGO_CIDADE"
      << "           AND CE.CEP = DECODE(CLI.ENDERECO_COBRANCA, NULL, CLI.CEP, CLI.CEP_COBRANCA)) CIDADE,"
      << "       (SELECT CI.UF FROM TALVO_FIN.CEP CE, TALVO_FIN.CIDADE CI WHERE CI.ID_CIDADE = CE.CODIGO_CIDADE"
      << "           AND CE.CEP = DECODE(CLI.ENDERECO_COBRANCA, NULL, CLI.CEP, CLI.CEP_COBRANCA)) UF,"
      << (avulsa ? QStringLiteral("       CLI.CODIGO_CLIENTE || '/' || TR.CODIGO_REPRESENTANTE CODIGO_CLIENTE_REPRESENTANTE,")
                 : QStringLiteral("       CLI.CODIGO_CLIENTE || '/' || PD.CODIGO_REPRESENTANTE CODIGO_CLIENTE_REPRESENTANTE,"))
      << "       EMP.CODIGO_EMPRESA, EMP.CGC CNPJ, EMP.RAZAO_SOCIAL NOME_EMPRESA, EMP.EMAIL_FINANCEIRO,"
      << "       NS.NOTA_SAIDA, NS.SEQUENCIAL_NOTA_SAIDA, TR.CODIGO_BANCO,"
      << "       DECODE(TR.SEQ_CONTA_CORRESPONDENTE, NULL, B.LOCAL_PAGAMENTO, BCC.LOCAL_PAGAMENTO) LOCAL_PAGAMENTO,"
      << "       " + conta("NOME") + " NOME_CEDENTE,";
    // These columns keep the name they have in the account table, so the alias is the name itself.
    // Each goes through conta, which makes them all come from the same account. A name added here
    // must exist as a column of CONTA_CORRENTE.
    for (const char* c : {"IMPRIME_ENDERECO_CEDENTE", "USO_BANCO_COBRANCA", "IMPRIME_DIGITO_VERIFICADOR",
                          "ACEITE_COBRANCA", "CODIGO_EMPRESA_BANCO", "IDENTIFICACAO_EMPRESA_COBRANCA", "UTILIZA_COBREBEMX"})
        l << "       " + conta(QString::fromLatin1(c)) + " " + QString::fromLatin1(c) + ",";
    // B_ImpressaoLaserClick reads these aliases by name, among them SEQ_CONTA_CORRENTE_DEFAULT for
    // the range check and CONTA_CORRENTE_DEFAULT to see whether there is an account. The cedente
    // code follows the bank's numbering type: the bank's own code for 'B' or null, else the
    // account's. ECT is the company of the title's own account, so its address is null when the
    // title has no account, and the title's company then supplies it.
    l << "       " + conta("SEQUENCIAL_CONTA_CORRENTE") + " SEQ_CONTA_CORRENTE_DEFAULT,"
      << "       " + conta("NUMERO_CONTA") + " CONTA_CORRENTE_DEFAULT,"
      << "       " + conta("DIGITO") + " DIGITO_CONTA_CORRENTE_DEFAULT,"
      << "       " + conta("ID_TIPO_CONTA") + " TIPO_CONTA,"
      << "       NVL(" + conta("CIP") + ", '000') CIP,"
      << "       DECODE(" + conta("IMPRIME_ENDERECO_CEDENTE") + ", 1,"
      << "              " + conta("ENDERECO") + " || ',' || " + conta("NUMERO") + " || ' - ' || " + conta("BAIRRO")
             + " || ' - ' || " + conta("CIDADE") + " || ' - ' || " + conta("UF") + " || ' - CEP: ' || " + conta("CEP") + ","
      << (avulsa ? QStringLiteral("              EMP.ENDERECO || ', ' || EMP.NUMERO || ' ' || EMP.BAIRRO) ENDERECO_CEDENTE,")
                 : QStringLiteral("              DECODE(ECT.ENDERECO, NULL, EMP.ENDERECO || ', ' || EMP.NUMERO || ' ' || EMP.BAIRRO,"
                                  " ECT.ENDERECO || ', ' || ECT.NUMERO || ' ' || ECT.BAIRRO)) ENDERECO_CEDENTE,"))
      << "       DECODE(ECT.CEP, NULL, EMP.CEP || ' ' || EMP.CIDADE || ' ' || EMP.UF, ECT.CEP || ' ' || ECT.CIDADE || ' ' || ECT.UF) COMPLEMENTO_CEDENTE,"
      << "       DECODE(NVL(B.TIPO_NUMERACAO_BOLETO, 'B'), 'B', B.CODIGO_EMPRESA_BANCO, " + conta("CODIGO_CEDENTE") + ") CODIGO_CEDENTE,"
      << "       DECODE(NVL(B.TIPO_NUMERACAO_BOLETO, 'B'), 'B', B.DIGITO_EMPRESA_BANCO, " + conta("DIGITO_CEDENTE") + ") DIGITO_CEDENTE,"
      << "       " + correspondente("IMPRIME_SACADOR_AVALISTA") + " IMPRIME_SACADOR_AVALISTA,"
      << "       " + correspondente("SACADOR_AVALISTA") + " SACADOR_AVALISTA"
      << "  FROM TALVO_FIN.TITULO_RECEBER TR, TALVO_FIN.ESPECIE_COBRANCA E, TALVO_FIN.CLIENTE CLI, TALVO_FIS.EMPRESA EMP,"
      << "       TALVO_FIN.BANCO B, TALVO_FIN.CONTA_CORRENTE CC, TALVO_FIN.CONTA_CORRENTE CT, TALVO_FIS.EMPRESA ECT,"
      << "       TALVO_FIN.CONTA_CORRENTE CTC, TALVO_FIN.BANCO BCC, TALVO_FIN.CARTEIRA CA,"
      << "       TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER RT, TALVO_MAT.NOTA_SAIDA NS, TALVO_VEN.PEDIDO PD"
      << " WHERE E.ID_ESPECIE_COBRANCA = TR.ID_ESPECIE_COBRANCA"
      << "   AND E.TIPO = 'CO'"
      << "   AND TR.DATA_BAIXA IS NULL"
      << "   AND CLI.CODIGO_CLIENTE = TR.CODIGO_CLIENTE"
      << "   AND EMP.CODIGO_EMPRESA = TR.CODIGO_EMPRESA"
      << "   AND B.CODIGO_BANCO = TR.CODIGO_BANCO"
      << "   AND B.CODIGO_BANCO = DECODE(:BANCO, 0, B.CODIGO_BANCO, :BANCO)"
      << "   AND CC.SEQUENCIAL_CONTA_CORRENTE(+) = B.SEQUENCIAL_CONTA_CORRENTE"
      << "   AND CT.SEQUENCIAL_CONTA_CORRENTE(+) = TR.SEQUENCIAL_CONTA_CORRENTE"
      << "   AND ECT.CODIGO_EMPRESA(+) = CT.CODIGO_EMPRESA"
      << "   AND CTC.SEQUENCIAL_CONTA_CORRENTE(+) = TR.SEQ_CONTA_CORRESPONDENTE"
      << "   AND BCC.CODIGO_BANCO(+) = CTC.CODIGO_BANCO"
      << "   AND CA.CODIGO_BANCO(+) = E.CODIGO_BANCO"
      << "   AND CA.CODIGO_CARTEIRA(+) = E.CODIGO_CARTEIRA"
      << "   AND RT.SEQUENCIAL_TITULO_RECEBER = TR.SEQUENCIAL_TITULO_RECEBER";
    // With avulsa the relation points at the invoice and the order is optional, so an invoice
    // without an order keeps its row. Otherwise the path goes from title to order to invoice, and
    // both must exist.
    if (avulsa)
        l << "   AND NS.SEQUENCIAL_NOTA_SAIDA = RT.SEQUENCIAL_NOTA_SAIDA"
          << "   AND PD.SEQUENCIAL_PEDIDO(+) = NS.SEQUENCIAL_PEDIDO";
    else
        l << "   AND PD.SEQUENCIAL_PEDIDO = RT.SEQUENCIAL_PEDIDO"
          << "   AND NS.SEQUENCIAL_PEDIDO = PD.SEQUENCIAL_PEDIDO";
    l << ") T";
    return l;
}

// Limits the laser statement to the selected invoices. The base is copied and stays as it was,
// ready for the next click. With porChave the invoice keys come from the table under CHAVE 0 and
// clausulaIn is ignored; otherwise clausulaIn is the comma-separated list itself and must not be
// empty, since "in ()" is no valid SQL.
QStringList SqlBoletoLaserNotas(const QStringList& base, bool porChave, const QString& clausulaIn)
{
    QStringList s = base;
    s << (porChave ? QStringLiteral(" WHERE t.sequencial_nota_saida in ( SELECT NUMERO FROM TALVO.CLAUSULA_IN WHERE CHAVE = 0) ")
                   : QStringLiteral(" WHERE t.sequencial_nota_saida in (") + clausulaIn + QStringLiteral(") "));
    s << QStringLiteral(" ORDER BY t.nota_saida ");
    return s;
}

namespace {

} // namespace

// Decides how the selected keys travel to the database: through the TALVO.CLAUSULA_IN table for
// these two codes, as a list in the statement for the rest. Filling and filtering must use the
// same answer, or the statement would look for the keys where nobody put them.
// ConfereImpressaoBoleto also uses it to decide whether the slip number's length is tested.
bool RamoUsaChave(const QString& ramoAtividade)
{
    return ramoAtividade == QLatin1String("FRIG") || ramoAtividade == QLatin1String("SOAP");
}

// Finds the one bank whose routine prints the slips. A typed bank wins; otherwise the selected
// rows must agree. Banks 7, 7 give 7, while 7, 9 give nullopt. An empty list also gives nullopt,
// so the caller has to rule that case out first if it wants to tell the two apart.
std::optional<double> BancoRotinaBoletos(double bancoDigitado, const QList<double>& bancosSelecionados)
{
    if (bancoDigitado != 0)
        return bancoDigitado;
    std::optional<double> unico;
    for (double b : bancosSelecionados) {
        if (unico && *unico != b)
            return std::nullopt;
        unico = b;
    }
    return unico;
}

// The tests run in a fixed order and the first that fails supplies the refusal; an empty text
// means the print may go on. Nothing is shown or changed here, which leaves the dialogs and the
// clearing of the fields to b_imprimeClick.
RecusaImpressaoBoleto ConfereImpressaoBoleto(double boleto1, double boleto2, const QString& ramoAtividade,
                                            int notasSelecionadas)
{
    // The form's numero gives 0 for a blank or unreadable field, so this covers those too. It has
    // to come before the comparison, because two blank fields would agree with each other.
    if (boleto1 == 0)
        return {QStringLiteral("Digite o número do primeiro boleto!"), {}, false, false};
    if (boleto1 != boleto2)
        return {QStringLiteral("Número do boleto não confere! Digite novamente!"), {}, true, true};
    // The mask pads with zeros to eleven digits, so a short number passes: 123 becomes
    // 00000000123. A number of twelve digits keeps all of them, is longer than eleven and is
    // refused.
    if (RamoUsaChave(ramoAtividade) && format::FormatFloat(QStringLiteral("00000000000"), boleto1).size() != 11)
        return {QStringLiteral("Número de Boleto inválido!"), {}, false, false};
    if (notasSelecionadas == 0)
        return {QStringLiteral("Selecione alguma Nota para poder imprimir o boleto!!!"),
                QStringLiteral(".:: Advertência ::."), true, false};
    return {};
}

// Makes the base text available outside this unit, as the builder itself is local to it. The
// result has no invoice filter and no order yet.
QStringList TextoImpressaoBoletoNotas(bool avulsa)
{
    return sqlImpressao(avulsa);
}

// Continues the base text's WHERE clause with "and", whereas the laser counterpart opens a WHERE
// of its own; the two kinds of base text are therefore not interchangeable. Rows come out by title
// number, so the titles reach the bank's routine in that order.
QStringList SqlImpressaoBoletoNotas(const QStringList& base, bool porChave, const QString& clausulaIn)
{
    QStringList s = base;
    s << (porChave ? QStringLiteral("and nota_saida.sequencial_nota_saida in ( SELECT NUMERO FROM TALVO.CLAUSULA_IN WHERE CHAVE = 0) ")
                   : QStringLiteral("and nota_saida.sequencial_nota_saida in (") + clausulaIn + QStringLiteral(")"));
    s << QStringLiteral(" order by titulo_receber.numero_titulo ");
    return s;
}

// Builds the queries, the widgets and the event links in code. No query is opened here: the list
// waits for AbreNotas and the print queries for a click. FormCreate runs last because it copies
// the texts of the print queries created above it.
TF_Nota_Faturada_Detalhe_Impressao::TF_Nota_Faturada_Detalhe_Impressao(QWidget* parent, bool avulsa)
    : framework::TFilter(parent)
{
    setObjectName(QStringLiteral("F_Nota_Faturada_Detalhe_Impressao"));
    SetCaption(QStringLiteral("Detalhe Nota Faturada"));
    // The form has its own print and exit buttons, so the two inherited from the filter form are
    // hidden.
    B_OK->SetVisible(false);
    B_Cancela->SetVisible(false);

    Q_Nota = consulta(this, "Q_Nota", sqlNotaCarga(false));
    Q_NotaMarchant = consulta(this, "Q_NotaMarchant", sqlNotaCarga(true));
    Q_Nota_Avulsa = consulta(this, "Q_Nota_Avulsa", sqlNotaAvulsa());
    // Yields a row when an index other than 1 is involved. The first half looks at the price
    // tables of the load's orders and answers only for :nota 'F'; the second looks at the
    // invoice's titles and answers only for 'A'. Both select the constant 1 and UNION removes
    // duplicates, so there is at most one row, and AbreNotas merely asks whether it exists.
    Q_Indice = consulta(this, "Q_Indice", {
        QStringLiteral("SELECT /*PRG# 4493*/ 1 indice FROM talvo_ven.pedido p, talvo_ven.tabela_preco tp"),
        QStringLiteral(" WHERE :nota = 'F' AND p.sequencial_romaneio = :sequencial_romaneio"),
        QStringLiteral("   AND tp.sequencial_tabela_preco = p.sequencial_tabela_preco AND NVL(tp.codigo_indice, 1) <> 1"),
        QStringLiteral("UNION"),
        QStringLiteral("SELECT 1 indice FROM talvo_fin.relacionamento_titulo_receber r, talvo_fin.titulo_receber t"),
        QStringLiteral(" WHERE :nota = 'A' AND r.sequencial_nota_saida = :sequencial_nota_saida"),
        QStringLiteral("   AND t.sequencial_titulo_receber = r.sequencial_titulo_receber AND NVL(t.codigo_indice, 1) <> 1"),
    });
    // These four hold base texts without an invoice filter. The clicks later replace the text of
    // the query they use, which is why FormCreate keeps copies.
    Q_Impressao_Boleto = consulta(this, "Q_Impressao_Boleto", sqlImpressao(false));
    Q_Impressao_Boleto_Avulsa = consulta(this, "Q_Impressao_Boleto_Avulsa", sqlImpressao(true));
    Q_Impressao_Boleto_Laser = consulta(this, "Q_Impressao_Boleto_Laser", TextoBoletoLaserNotas(false));
    Q_Impressao_Boleto_Avulsa_Laser = consulta(this, "Q_Impressao_Boleto_Avulsa_Laser", TextoBoletoLaserNotas(true));
    // Puts two accounts side by side in one row. Each half of the UNION ALL fills its own columns
    // and leaves the others null, and MAX picks the value that is not null. An aggregate without
    // GROUP BY returns one row even when neither account is found, so the reader gets a row of
    // nulls rather than an empty result.
    Q_AgenciaBoleto = consulta(
        this, "Q_AgenciaBoleto",
        {"SELECT /*PRG# 4493*/ MAX(CODIGO_AGENCIA_DEFAULT) CODIGO_AGENCIA_DEFAULT,",
         "       MAX(DIGITO_AGENCIA_DEFAULT) DIGITO_AGENCIA_DEFAULT, MAX(NUMERO_CONTA_DEFAULT) NUMERO_CONTA_DEFAULT,",
         "       MAX(DIGITO_CONTA_DEFAULT) DIGITO_CONTA_DEFAULT, MAX(PREFIXO_BOLETO_DEFAULT) PREFIXO_BOLETO_DEFAULT,",
         "       MAX(CODIGO_AGENCIA_CORRESPONDENTE) CODIGO_AGENCIA_CORRESPONDENTE,",
         "       MAX(DIGITO_AGENCIA_CORRESPONDENTE) DIGITO_AGENCIA_CORRESPONDENTE,",
         "       MAX(NUMERO_CONTA_CORRESPONDENTE) NUMERO_CONTA_CORRESPONDENTE,",
         "       MAX(DIGITO_CONTA_CORRESPONDENTE) DIGITO_CONTA_CORRESPONDENTE,",
         "       MAX(PREFIXO_BOLETO_CORRESPONDENTE) PREFIXO_BOLETO_CORRESPONDENTE",
         "  FROM (SELECT A.CODIGO_AGENCIA CODIGO_AGENCIA_DEFAULT, A.DIGITO_AGENCIA DIGITO_AGENCIA_DEFAULT,",
         "               C.NUMERO_CONTA NUMERO_CONTA_DEFAULT, C.DIGITO DIGITO_CONTA_DEFAULT, C.PREFIXO_BOLETO PREFIXO_BOLETO_DEFAULT,",
         "               NULL CODIGO_AGENCIA_CORRESPONDENTE, NULL DIGITO_AGENCIA_CORRESPONDENTE,",
         "               NULL NUMERO_CONTA_CORRESPONDENTE, NULL DIGITO_CONTA_CORRESPONDENTE, NULL PREFIXO_BOLETO_CORRESPONDENTE",
         "          FROM TALVO_FIN.CONTA_CORRENTE C, TALVO_FIN.AGENCIA A",
         "         WHERE A.SEQUENCIAL_AGENCIA(+) = C.SEQUENCIAL_AGENCIA",
         "           AND C.SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAL_CONTA_CORRENTE",
         "        UNION ALL",
         "        SELECT NULL, NULL, NULL, NULL, NULL, A.CODIGO_AGENCIA, A.DIGITO_AGENCIA, C.NUMERO_CONTA, C.DIGITO, C.PREFIXO_BOLETO",
         "          FROM TALVO_FIN.CONTA_CORRENTE C, TALVO_FIN.AGENCIA A",
         "         WHERE A.SEQUENCIAL_AGENCIA(+) = C.SEQUENCIAL_AGENCIA",
         "           AND C.SEQUENCIAL_CONTA_CORRENTE = :SEQ_CONTA_CORRESPONDENTE)"});
    Q_Parametros = consulta(this, "Q_Parametros",
                            {"SELECT /*PRG# 4493*/ VALOR_MINIMO_BOLETO, TAXA_ADICIONAL, NVL(DESCONTO_ABATIMENTO_BOLETO, 0) DESCONTO_ABATIMENTO_BOLETO",
                             "  FROM TALVO_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"});
    // Under METODO_E the company is exchanged before the lookup: 1 reads the data of 3 and 2 those
    // of 4, while other companies stay as they are. Under another method the company asked for is
    // the one read.
    Q_DadosCedente = consulta(this, "Q_DadosCedente",
                              {"SELECT /*PRG# 4493*/ E.RAZAO_SOCIAL CEDENTE, E.CGC, E.ENDERECO, E.CEP, E.BAIRRO, E.CIDADE, E.UF",
                               "  FROM TALVO_FIS.EMPRESA E, TALVO.CONFIG_TALVO C",
                               " WHERE E.CODIGO_EMPRESA = DECODE(C.CALCULO_FATURAMENTO, 'METODO_E',",
                               "                                 DECODE(:EMPRESA, 1, 3, 2, 4, :EMPRESA), :EMPRESA)"});
    Q_Observacao_Banco = consulta(this, "Q_Observacao_Banco", TextoObservacaoBancoAntiga());
    Q_ParametrosFinanceiro = consulta(this, "Q_ParametrosFinanceiro",
                                      {"SELECT /*PRG# 4493*/ IMPRIME_COMPROVANTE_ENTREGA, CAMINHO_IMAGENS_COBREBEMX",
                                       "  FROM TALVO_FIN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"});
    // Tied to the opening and not to the first show, because the print clicks close and reopen the
    // list and the format has to be set again.
    Q_Nota->AfterOpen = [this](db::DataSet&) { Q_NotaAfterOpen(); };

    b_Sair = new dataaware::TSpeedButton(QStringLiteral("b_Sair"), QStringLiteral("&Sair"), QString(), nullptr);
    b_imprime = new dataaware::TSpeedButton(QStringLiteral("b_imprime"), QStringLiteral("&Imprimir"), QString(), nullptr);
    B_ImpressaoLaser = new dataaware::TSpeedButton(QStringLiteral("B_ImpressaoLaser"), QStringLiteral("Impressão a &Laser"),
                                                   QString(), nullptr);
    // Stays hidden until FormShow has read the company's parameter.
    B_ImpressaoLaser->SetVisible(false);
    for (auto* b : {b_imprime, B_ImpressaoLaser, b_Sair})
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);

    auto* corpo = new QWidget(this);
    auto* coluna = new QVBoxLayout(corpo);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(b_imprime);
    botoes->addWidget(B_ImpressaoLaser);
    botoes->addWidget(b_Sair);
    botoes->addStretch(1);
    coluna->addLayout(botoes);

    auto* g = new QGridLayout;
    CurrencyEdit1 = new QLineEdit(QStringLiteral("0"));
    CurrencyEdit1->setObjectName(QStringLiteral("CurrencyEdit1"));
    CurrencyEdit1->setMaximumWidth(80);
    b_banco = new dataaware::TSpeedButton(QStringLiteral("b_banco"), QStringLiteral("..."),
                                          QStringLiteral("Pesquisa Bancos"), nullptr);
    Label5 = new QLabel(QStringLiteral("<Todos>"));
    Label5->setObjectName(QStringLiteral("Label5"));
    Label5->setTextFormat(Qt::PlainText);
    VuvoduDateTimeEdit1 = new QDateEdit;
    VuvoduDateTimeEdit1->setObjectName(QStringLiteral("VuvoduDateTimeEdit1"));
    VuvoduDateTimeEdit1->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    VuvoduDateTimeEdit1->setCalendarPopup(true);
    boleto_1 = new QLineEdit(QStringLiteral("0"));
    boleto_1->setObjectName(QStringLiteral("boleto_1"));
    boleto_2 = new QLineEdit(QStringLiteral("0"));
    boleto_2->setObjectName(QStringLiteral("boleto_2"));
    g->addWidget(new QLabel(QStringLiteral("Banco")), 0, 0);
    g->addWidget(CurrencyEdit1, 0, 1);
    g->addWidget(b_banco, 0, 2);
    g->addWidget(Label5, 0, 3);
    g->addWidget(new QLabel(QStringLiteral("Data Base")), 1, 0);
    g->addWidget(VuvoduDateTimeEdit1, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Nro. 1º Boleto")), 2, 0);
    g->addWidget(boleto_1, 2, 1);
    g->addWidget(new QLabel(QStringLiteral("Confirme Nro. 1º Boleto")), 2, 2, 1, 2);
    g->addWidget(boleto_2, 2, 4);
    for (QWidget* w : {static_cast<QWidget*>(VuvoduDateTimeEdit1), static_cast<QWidget*>(boleto_1),
                       static_cast<QWidget*>(boleto_2)})
        w->setMaximumWidth(120);
    g->setColumnStretch(5, 1);
    coluna->addLayout(g);

    CheckBox1 = new QCheckBox(QStringLiteral("Selecionar Todos"));
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    coluna->addWidget(CheckBox1);

    DS_Nota = new dataaware::DataSource(this);
    DS_Nota->setObjectName(QStringLiteral("DS_Nota"));
    DS_Nota->SetDataSet(Q_Nota);
    DBGrid1 = new dataaware::TDBGrid;
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->SetDataSource(DS_Nota);
    // Printing works on the selected rows, so multiple selection is essential here. The selection
    // stays visible while the focus is in the bank or number fields, which lets the user see what
    // will be printed.
    DBGrid1->SetOptions(dataaware::dgTitles | dataaware::dgIndicator | dataaware::dgColumnResize |
                        dataaware::dgRowSelect | dataaware::dgAlwaysShowSelection | dataaware::dgMultiSelect);
    DBGrid1->SetReadOnly(true);
    DBGrid1->SetColumns({{QStringLiteral("CODIGO_BANCO"), QStringLiteral("Banco")},
                         {QStringLiteral("NOTA_SAIDA"), QStringLiteral("Nota Fiscal")},
                         {QStringLiteral("DATA_EMISSAO"), QStringLiteral("Data Emissão")},
                         {QStringLiteral("VALOR_TOTAL"), QStringLiteral("Valor Total")},
                         {QStringLiteral("CGC"), QStringLiteral("CNPJ")},
                         {QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("Razão Social")},
                         {QStringLiteral("SITUACAO"), QStringLiteral("Situação Título")}});
    coluna->addWidget(DBGrid1, 1);
    formLayout()->addWidget(corpo, 1);

    // Page and port defaults of the text printer. b_imprimeClick passes it to the bank's routine;
    // the laser route does not use it.
    RDprint = new textprint::TRDprint(this);
    RDprint->setObjectName(QStringLiteral("RDprint"));
    RDprint->TamanhoQteLinhas = 24;
    RDprint->TamanhoQteColunas = 82;
    RDprint->TamanhoQteLPP = textprint::Seis;
    RDprint->FonteTamanhoPadrao = textprint::S12cpp;
    RDprint->PortaComunicacao = QStringLiteral("LPT1");
    RDprint->copies = 1;

    b_Sair->OnClick = [this](QObject* s) { b_SairClick(s); };
    b_imprime->OnClick = [this](QObject* s) { b_imprimeClick(s); };
    B_ImpressaoLaser->OnClick = [this](QObject* s) { B_ImpressaoLaserClick(s); };
    b_banco->OnClick = [this](QObject* s) { b_bancoClick(s); };
    // Qt does not support exceptions that leave a slot, so the handlers tied directly to Qt
    // signals run inside ui::guarded.
    connect(CheckBox1, &QCheckBox::clicked, this, [this] { ui::guarded([this] { CheckBox1Click(CheckBox1); }); });
    connect(CurrencyEdit1, &QLineEdit::editingFinished, this, [this] { ui::guarded([this] { CurrencyEdit1Exit(); }); });
    resize(640, 420);
    // Must stay after the creation of the print queries, whose texts it reads.
    FormCreate(avulsa);
}

// Saves the base texts before a click can add a filter to them. An Empresa of 0 means that no
// company was set, and FormShow then uses the current one; a caller that wants another company
// must set it between construction and the first show.
void TF_Nota_Faturada_Detalhe_Impressao::FormCreate(bool avulsa)
{
    Empresa = 0;
    // For the text route a single base is kept, already chosen by avulsa. For the laser route both
    // are kept, and the click chooses between them by avulsa_.
    sql_impressao_boleto = avulsa ? Q_Impressao_Boleto_Avulsa->SQL().lines() : Q_Impressao_Boleto->SQL().lines();
    sql_boleto_laser = Q_Impressao_Boleto_Laser->SQL().lines();
    sql_boleto_avulso = Q_Impressao_Boleto_Avulsa_Laser->SQL().lines();
    avulsa_ = avulsa;
}

// Qt sends a show event each time a hidden window appears again. The flag limits FormShow to the
// first time, so that a bank, number or selection the user has changed is not overwritten. It is
// set before the call, so a failure in FormShow does not make it run again.
void TF_Nota_Faturada_Detalhe_Impressao::showEvent(QShowEvent* event)
{
    TFilter::showEvent(event);
    if (!mostrado_) {
        mostrado_ = true;
        ui::guarded([this] { FormShow(this); });
    }
}

// F3 in the bank field does the same as the search button. The key counts as handled and does not
// reach the base form; elsewhere on the form F3 goes on to it.
void TF_Nota_Faturada_Detalhe_Impressao::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F3 && CurrencyEdit1->hasFocus()) {
        ui::guarded([this] { b_banco->Click(); });
        return;
    }
    TFilter::keyPressEvent(event);
}

// Blank or unreadable text gives 0, which the callers take as "all banks" in the bank field and as
// "not entered" in the number fields.
double TF_Nota_Faturada_Detalhe_Impressao::numero(const QLineEdit* campo) const
{
    return format::StrToFloatDef(campo->text().trimmed(), 0);
}

// A list statement without VALOR_TOTAL is tolerated, as FindField then gives null and the format
// is skipped.
void TF_Nota_Faturada_Detalhe_Impressao::Q_NotaAfterOpen()
{
    if (db::Field* f = Q_Nota->FindField(QStringLiteral("VALOR_TOTAL")))
        f->SetDisplayFormat(QStringLiteral("###,###,##0.00"));
}

// Opens the list for a load or, with nota "A", for a single invoice, and returns whether an index
// other than 1 is involved. Q_Nota has to hold the statement that matches nota, with
// :sequencial_nota_saida for "A" and :romaneio otherwise. It belongs before the first show,
// because FormShow selects the rows and proposes the bank only from an open list.
bool TF_Nota_Faturada_Detalhe_Impressao::AbreNotas(double romaneio, const QString& nota, double sequencialNotaSaida)
{
    Q_Nota->Close();
    if (nota == QLatin1String("A"))
        Q_Nota->ParamByName(QStringLiteral("sequencial_nota_saida"))->SetValue(sequencialNotaSaida);
    else
        Q_Nota->ParamByName(QStringLiteral("romaneio"))->SetValue(romaneio);
    Q_Nota->Open();
    // The three parameters are set in either case, since the statement names them all; the value
    // of :nota silences the half that does not apply.
    Q_Indice->Close();
    Q_Indice->ParamByName(QStringLiteral("sequencial_romaneio"))->SetValue(romaneio);
    Q_Indice->ParamByName(QStringLiteral("nota"))->SetValue(nota);
    Q_Indice->ParamByName(QStringLiteral("sequencial_nota_saida"))->SetValue(sequencialNotaSaida);
    Q_Indice->Open();
    return !Q_Indice->IsEmpty();
}

// Disabling leaves the date in the field untouched. Both print routes still bind that date as the
// base date, so it counts even when the user cannot edit it.
void TF_Nota_Faturada_Detalhe_Impressao::HabilitaData(bool habilita, const QDate& data)
{
    VuvoduDateTimeEdit1->setEnabled(habilita);
    if (habilita)
        VuvoduDateTimeEdit1->setDate(data);
}

// The grid marks the current row, so the dataset has to be walked row by row; the controls are
// disabled meanwhile so that the grid does not follow each step. The walk ends on the first row,
// and FormShow relies on that when it reads the bank to propose. A list that is not open is left
// alone.
void TF_Nota_Faturada_Detalhe_Impressao::SelecionaTodos()
{
    if (!Q_Nota->Active())
        return;
    Q_Nota->DisableControls();
    for (Q_Nota->First(); !Q_Nota->Eof(); Q_Nota->Next())
        DBGrid1->SelectedRows().SetCurrentRowSelected(true);
    Q_Nota->First();
    Q_Nota->EnableControls();
}

// Prepares the form once: reads the settings the slips need, chooses between the two print
// buttons, selects the rows and proposes bank and slip number. The order counts, because the
// company must be settled before its parameter and RamoAtividade are read, and the rows selected
// before the first row's bank is taken.
void TF_Nota_Faturada_Detalhe_Impressao::FormShow(QObject*)
{
    db::Query metodo(nullptr);
    metodo.SetDatabase(&frame::Data_Base());
    metodo.SQL().setLines({QStringLiteral("SELECT /*PRG# 4493*/ calculo_faturamento FROM talvo.config_talvo")});
    metodo.Open();
    Metodo_Faturamento = metodo.IsEmpty() ? QString() : metodo.Fields()[0]->AsString();
    Calculo_Mora = frame::ValorConfiguracao(QStringLiteral("calculo_mora")).toString();
    Calculo_Multa = frame::ValorConfiguracao(QStringLiteral("calculo_multa")).toString();

    const double empresa = Empresa != 0 ? Empresa : frame::EmpresaAtual().toDouble();
    db::Query laser(nullptr);
    laser.SetDatabase(&frame::Data_Base());
    laser.SQL().setLines({QStringLiteral(" SELECT P.IMPRIME_BOLETO_LASER FROM TALVO_FIN.PARAMETROS P"),
                          QStringLiteral("  WHERE P.CODIGO_EMPRESA = :EMPRESA ")});
    laser.ParamByName(QStringLiteral("EMPRESA"))->SetValue(empresa);
    laser.Open();
    // No parameter row and a null value both count as no laser printing. With the value 1 the
    // laser button appears and the text button is disabled; otherwise it is the reverse, so the
    // user has one route at a time.
    const QVariant imprimeLaser = laser.IsEmpty() ? QVariant() : laser.Fields()[0]->Value();
    const bool usaLaser = !imprimeLaser.isNull() && imprimeLaser.toDouble() == 1;
    B_ImpressaoLaser->SetVisible(usaLaser);
    b_imprime->SetEnabled(!usaLaser);

    RamoAtividade = frame::RamoAtividadeEmpresa(empresa);
    SelecionaTodos();
    // The list is sorted by invoice, so the bank proposed is that of the lowest invoice number.
    // With a closed or empty list the field keeps its 0.
    if (Q_Nota->Active() && !Q_Nota->IsEmpty())
        CurrencyEdit1->setText(Q_Nota->FieldByName(QStringLiteral("CODIGO_BANCO"))->AsString());

    // The laser route takes each slip's number from its title, so the two number fields have no
    // use there and are locked at 0.
    if (imprimeLaser.toInt() != 0) {
        for (QLineEdit* e : {boleto_1, boleto_2}) {
            e->setEnabled(false);
            e->setBackgroundRole(QPalette::Button);
            e->setText(QStringLiteral("0"));
        }
    } else {
        // Proposes the number after that of the newest title, meaning the highest key among titles
        // whose bank number has eleven characters. The addition is numeric, so leading zeros go:
        // 00000000123 proposes 124.
        db::Query maior(nullptr);
        maior.SetDatabase(&frame::Data_Base());
        maior.SQL().setLines({QStringLiteral("select /*PRG# 4493*/ max(sequencial_titulo_receber) sequencial_titulo_receber"),
                              QStringLiteral("  from talvo_fin.titulo_receber where length(numero_titulo_banco) = 11")});
        maior.Open();
        db::Query proximo(nullptr);
        proximo.SetDatabase(&frame::Data_Base());
        proximo.SQL().setLines(
            {QStringLiteral(" select /*PRG# 4493*/ numero_titulo_banco + 1 numero_titulo_banco from talvo_fin.titulo_receber  "),
             QStringLiteral("  where sequencial_titulo_receber = :sequencial_titulo_receber ")});
        // MAX returns one row even when no title qualifies, and its value is then null. A
        // comparison with null finds nothing, so the next query is empty and the fields stay as
        // they were.
        proximo.ParamByName(QStringLiteral("sequencial_titulo_receber"))->SetValue(maior.Fields()[0]->Value());
        proximo.Open();
        if (!proximo.IsEmpty()) {
            // Both fields get the same number, so the proposal passes the confirmation test as it
            // stands, and a user who changes one must change the other.
            for (QLineEdit* e : {boleto_1, boleto_2}) {
                e->setEnabled(true);
                e->setBackgroundRole(QPalette::Base);
                e->setText(proximo.Fields()[0]->AsString());
            }
        }
    }
    // Leaves the cursor in the bank field, where F3 works at once.
    CurrencyEdit1->setFocus(Qt::OtherFocusReason);
}

void TF_Nota_Faturada_Detalhe_Impressao::CheckBox1Click(QObject*)
{
    SelecionaTodos();
}

// Keeps the name beside the field in step with the code. A 0, and so also a blank field, is shown
// as all banks, which matches how the statement reads :banco 0 on the text route; the laser route
// asks for a real bank.
void TF_Nota_Faturada_Detalhe_Impressao::CurrencyEdit1Exit()
{
    const double codigo = numero(CurrencyEdit1);
    if (codigo == 0) {
        Label5->setText(QStringLiteral("<Todos>"));
        return;
    }
    Label5->setText(frame::BuscaCampoTabela(QStringLiteral("TALVO_FIN.BANCO"), QStringLiteral("Nome"),
                                            QStringLiteral("Codigo_Banco"), QString(), codigo)
                        .toString());
}

void TF_Nota_Faturada_Detalhe_Impressao::b_bancoClick(QObject*)
{
    CurrencyEdit1->setFocus(Qt::OtherFocusReason);
    // Uses the shared search window when there is one. Otherwise propria owns a window made for
    // this search and deletes it when the method ends, on the early return too.
    std::unique_ptr<framework::TF_PesquisaGlobal> propria;
    framework::TF_PesquisaGlobal* janela = framework::F_PesquisaGlobal;
    if (!janela) {
        propria = std::make_unique<framework::TF_PesquisaGlobal>();
        janela = propria.get();
    }
    janela->Query->Close();
    janela->Query->SQL().setLines({QStringLiteral("SELECT /*PRG# 4493*/ Codigo_Banco \"Código\", Nome \"Nome\""),
                                   QStringLiteral(" FROM TALVO_FIN.Banco"), QStringLiteral(" WHERE nome like :wordsearch ")});
    janela->ResultField = 1;
    janela->WordSearch = true;
    const QVariant codigo = janela->Open();
    // A null answer means that no bank was picked, so the field and its label stay as they were.
    if (codigo.isNull())
        return;
    CurrencyEdit1->setText(codigo.toString());
    // setText does not emit editingFinished, so the exit handler is called by hand to refresh the
    // name.
    CurrencyEdit1Exit();
}

// The text route: checks what was entered, gathers the selected invoices, settles the bank and
// calls its routine. Each refusal returns before anything is sent to the printer. The keys of the
// last click are dropped first, even if this click is then refused.
void TF_Nota_Faturada_Detalhe_Impressao::b_imprimeClick(QObject*)
{
    // Both carriers of the keys are emptied. Keys left in the table from an earlier click would
    // pass the filter again and print invoices that are no longer selected.
    clausula_in.clear();
    frame::LimpaClausulaIn(0);
    const double b1 = numero(boleto_1);
    const double b2 = numero(boleto_2);
    // A closed list counts as no selection, which ends in the same refusal as an empty one.
    const RecusaImpressaoBoleto recusa =
        ConfereImpressaoBoleto(b1, b2, RamoAtividade, Q_Nota->Active() ? DBGrid1->SelectedRows().Count() : 0);
    if (!recusa.texto.isEmpty()) {
        // A refusal with a title goes to the message box that can show it; one without goes to the
        // standard dialog, as warning or error according to aviso.
        if (recusa.titulo.isEmpty())
            ui::MessageDlg(recusa.texto, recusa.aviso ? ui::mtWarning : ui::mtError, {ui::mbOK});
        else
            ui::Application->MessageBox(recusa.texto, recusa.titulo, ui::MB_OK | ui::MB_ICONWARNING);
        // Both numbers are cleared, not just the second, so that the user has to enter the pair
        // again and the confirmation keeps its purpose.
        if (recusa.limpaNumeros) {
            boleto_1->clear();
            boleto_2->clear();
            boleto_1->setFocus(Qt::OtherFocusReason);
        }
        return;
    }

    // Taken once and used both for storing the keys and for building the filter, which have to
    // agree.
    const bool porChave = RamoUsaChave(RamoAtividade);
    QList<double> bancosSelecionados;
    // The grid answers for the current row only, so the list is walked with its controls disabled
    // and put back on the first row afterwards.
    Q_Nota->DisableControls();
    for (Q_Nota->First(); !Q_Nota->Eof(); Q_Nota->Next()) {
        if (!DBGrid1->SelectedRows().CurrentRowSelected())
            continue;
        // The 0 is the CHAVE that the finished statement filters on and the one cleared above; the
        // three must stay equal.
        if (porChave) {
            frame::InsereClausulaIn(0, Q_Nota->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))->AsFloat());
        } else {
            // The comma goes in before each key except the first, so 12 and 15 give "12,15" with
            // no stray comma to break the statement.
            if (!clausula_in.isEmpty())
                clausula_in += u',';
            clausula_in += Q_Nota->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))->AsString();
        }
        bancosSelecionados << Q_Nota->FieldByName(QStringLiteral("CODIGO_BANCO"))->AsFloat();
    }
    Q_Nota->First();
    Q_Nota->EnableControls();

    // The routine is the chosen bank's, never the last list row's, so that notes of one
    // bank are not printed on another bank's form.
    const double digitado = numero(CurrencyEdit1);
    const std::optional<double> escolhido = BancoRotinaBoletos(digitado, bancosSelecionados);
    // An empty selection was refused earlier, so no answer here means that no bank was typed and
    // the selected rows name more than one.
    if (!escolhido) {
        ui::MessageDlg(QStringLiteral("As notas selecionadas têm boletos de mais de um banco. Informe o banco!"),
                       ui::mtWarning, {ui::mbOK});
        CurrencyEdit1->setFocus(Qt::OtherFocusReason);
        return;
    }
    banco = *escolhido;

    // The statement is closed before its text is replaced, and the parameters are bound
    // afterwards, once the text that names them is in place.
    Q_Impressao_Boleto->Close();
    Q_Impressao_Boleto->SQL().setLines(SqlImpressaoBoletoNotas(sql_impressao_boleto, porChave, clausula_in));
    Q_Impressao_Boleto->ParamByName(QStringLiteral("numero_primeiro_boleto"))->SetValue(b1);
    Q_Impressao_Boleto->ParamByName(QStringLiteral("banco"))->SetValue(digitado);
    Q_Impressao_Boleto->ParamByName(QStringLiteral("data_base"))->SetValue(VuvoduDateTimeEdit1->date());

    // The query goes out bound but not opened, so opening it is left to the called routine.
    frame::ImprimeBoletosBanco(banco, &Q_Impressao_Boleto, &RDprint);
    // Reading the list again makes its situation column show the state after printing.
    Q_Nota->Close();
    Q_Nota->Open();
}

void TF_Nota_Faturada_Detalhe_Impressao::b_SairClick(QObject*)
{
    close();
}

namespace {

const QString kErroLaser = QStringLiteral(".:: Erro ::.");

// Shows the error and leaves the click by ui::Abort, so code after a call may rely on the tested
// condition being met. The attribute is a promise to the compiler: if ui::Abort came back, the
// behaviour would be undefined.
[[noreturn]] void recusaLaser(const QString& texto)
{
    ui::MessageBox(texto, kErroLaser, ui::MB_OK | ui::MB_ICONERROR);
    ui::Abort();
}

} // namespace

// The laser route: one query gives the data of the selected invoices, and each of its rows becomes
// a slip. For each row it reads accounts, parameters and cedente, fetches the title's bank number,
// warns about the range and prints by CobreBemX or directly. An abort anywhere ends the whole run:
// slips already printed stay so, the rest are not printed and the list is not read again.
void TF_Nota_Faturada_Detalhe_Impressao::B_ImpressaoLaserClick(QObject*)
{
    const double digitado = numero(CurrencyEdit1);
    // To the statement a bank of 0 would mean all banks, so the laser route insists on one.
    if (digitado == 0) {
        ui::ShowMessage(QStringLiteral("Não é possível imprimir os boletos para o banco 000!!!"));
        ui::Abort();
    }
    if (!Q_Nota->Active() || DBGrid1->SelectedRows().Count() == 0) {
        ui::Application->MessageBox(QStringLiteral("Selecione alguma Nota para poder imprimir o boleto!!!"),
                                    QStringLiteral(".:: Advertência ::."), ui::MB_OK | ui::MB_ICONWARNING);
        ui::Abort();
    }

    // The same gathering of keys as on the text route, but without the list of banks, because here
    // the typed bank decides.
    clausula_in.clear();
    frame::LimpaClausulaIn(0);
    const bool porChave = RamoUsaChave(RamoAtividade);
    Q_Nota->DisableControls();
    for (Q_Nota->First(); !Q_Nota->Eof(); Q_Nota->Next()) {
        if (!DBGrid1->SelectedRows().CurrentRowSelected())
            continue;
        if (porChave) {
            frame::InsereClausulaIn(0, Q_Nota->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))->AsFloat());
        } else {
            if (!clausula_in.isEmpty())
                clausula_in += u',';
            clausula_in += Q_Nota->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))->AsString();
        }
    }
    Q_Nota->First();
    Q_Nota->EnableControls();

    // One query object serves both kinds of invoice, with its text chosen by avulsa_. Both base
    // texts name the same parameters and give the same column aliases, so the code below need not
    // distinguish them.
    db::Query& q = *Q_Impressao_Boleto_Laser;
    q.Close();
    q.SQL().setLines(SqlBoletoLaserNotas(avulsa_ ? sql_boleto_avulso : sql_boleto_laser, porChave, clausula_in));
    q.ParamByName(QStringLiteral("BANCO"))->SetValue(digitado);
    q.ParamByName(QStringLiteral("DATA_BASE"))->SetValue(VuvoduDateTimeEdit1->date());
    // 0 asks for the title's value converted by its index, not for the open balance.
    q.ParamByName(QStringLiteral("OPCAO_VALOR"))->SetAsInteger(0);
    q.Open();
    q.First();
    // Comes first because the checks and lookups that follow read fields of the current row.
    if (q.IsEmpty())
        recusaLaser(QStringLiteral("Não há boletos a serem impressos para este banco!"));
    // The column holds the title's own account or else the bank's default, so with neither account
    // it is null and the slip would have no account to print.
    if (q.FieldByName(QStringLiteral("CONTA_CORRENTE_DEFAULT"))->IsNull())
        recusaLaser(QStringLiteral("Não existe Conta Corrente cadastrada no título e nenhuma conta default neste banco!"));
    // Opened ahead of the loop because imprimeBoletoCobreBemX reads the image path from it without
    // opening it itself. The direct route opens it again for each title.
    Q_ParametrosFinanceiro->Close();
    Q_ParametrosFinanceiro->ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetValue(q.FieldByName(QStringLiteral("CODIGO_EMPRESA"))->Value());
    Q_ParametrosFinanceiro->Open();

    // A negative answer skips the whole loop, yet the list is still read again at the end.
    if (frame::BoletosNotaImprimiveis(q.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))->AsFloat())) {
        for (; !q.Eof(); q.Next()) {
            // The row is copied into a map, and the rest of the pass reads the map instead of the
            // query. The values kept in members next are those that imprimeBoletoCobreBemX or the
            // later steps need.
            const LinhaBoleto linha = LinhaAtual(q);
            Seq_Titulo = linha.value(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).toDouble();
            Codigo_Banco = linha.value(QStringLiteral("CODIGO_BANCO")).toDouble();
            Banco_Correspondente = linha.value(QStringLiteral("BANCO_CORRESPONDENTE"));
            conta_correspondente = linha.value(QStringLiteral("SEQ_CONTA_CORRESPONDENTE"));

            // Binds both accounts for the one-row lookup. Without a correspondent account a 0 is
            // bound in place of the null, and the half for the title's account still fills its
            // columns.
            Q_AgenciaBoleto->Close();
            Q_AgenciaBoleto->ParamByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"))
                ->SetValue(linha.value(QStringLiteral("SEQ_CONTA_CORRENTE_DEFAULT")));
            Q_AgenciaBoleto->ParamByName(QStringLiteral("SEQ_CONTA_CORRESPONDENTE"))
                ->SetValue(conta_correspondente.isNull() ? QVariant(0.0) : conta_correspondente);
            Q_AgenciaBoleto->Open();
            Q_Parametros->Close();
            Q_Parametros->ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetValue(linha.value(QStringLiteral("CODIGO_EMPRESA")));
            Q_Parametros->Open();
            // The cedente follows the title's EMPRESA_LOCAL, while the parameters above follow its
            // CODIGO_EMPRESA; the two may be different companies.
            Q_DadosCedente->Close();
            Q_DadosCedente->ParamByName(QStringLiteral("EMPRESA"))->SetValue(linha.value(QStringLiteral("EMPRESA_LOCAL")));
            Q_DadosCedente->Open();

            NumeroBoletoTitulo = NossoNumeroTitulo(Seq_Titulo);
            // With a correspondent bank the range to check is that of the correspondent's bank and
            // account; otherwise it is the title's bank with the account chosen for the title. The
            // bank and the account must come from the same side, because LeFaixaNN finds a row
            // only when the account belongs to an agency of the bank.
            if (Banco_Correspondente.isNull()) {
                banco_NN = Codigo_Banco;
                sequencial_conta = linha.value(QStringLiteral("SEQ_CONTA_CORRENTE_DEFAULT")).toDouble();
            } else {
                banco_NN = Banco_Correspondente.toDouble();
                sequencial_conta = conta_correspondente.toDouble();
            }
            // The warning informs; the title prints all the same.
            AcabouFaixaNN(banco_NN, sequencial_conta, QStringLiteral("/*PRG# 4493*/"));

            if (linha.value(QStringLiteral("UTILIZA_COBREBEMX")).toInt() == 1) {
                // For bank 104 this route drops the first character of the number, so 12345
                // becomes 2345. It has to happen before the call, as imprimeBoletoCobreBemX takes
                // the number from this member. The direct route keeps the number whole.
                if (Codigo_Banco == 104)
                    NumeroBoletoTitulo.remove(0, 1);
                // The account row is copied before the query is closed, so the map stays usable
                // during printing.
                const LinhaBoleto agencia = LinhaAtual(*Q_AgenciaBoleto);
                Q_AgenciaBoleto->Close();
                imprimeBoletoCobreBemX(linha, agencia);
                // The title is done; continue still runs the loop's q.Next, so the walk goes on
                // with the next row.
                continue;
            }

            // Declared inside the loop, so an observation or its values from one title cannot
            // reach the next. Fields not set below keep their defaults.
            ContextoBoleto c;
            c.Metodo_Faturamento = Metodo_Faturamento;
            c.Calculo_Mora = Calculo_Mora;
            c.Calculo_Multa = Calculo_Multa;
            c.NumeroBoletoTitulo = NumeroBoletoTitulo;
            c.dadosCedente = Q_DadosCedente->IsEmpty() ? LinhaBoleto() : LinhaAtual(*Q_DadosCedente);
            // A company without a parameter row gets 0, the same as the statement gives for a null
            // setting.
            c.descontoAbatimentoBoleto = Q_Parametros->IsEmpty()
                ? 0
                : Q_Parametros->FieldByName(QStringLiteral("DESCONTO_ABATIMENTO_BOLETO"))->AsInteger();
            c.agencia = LinhaAtual(*Q_AgenciaBoleto);
            Q_AgenciaBoleto->Close();
            // Correspondent 320 has its observation looked up under its own code; with another
            // correspondent, or none, the title's bank is used. The account bound below is in
            // either case the one settled for the range check, so it is the correspondent's when
            // there is one.
            const QString correspondente = Banco_Correspondente.isNull() ? QString() : Banco_Correspondente.toString().trimmed();
            const bool correspondente320 = !correspondente.isEmpty() && correspondente.toDouble() == 320;
            Q_Observacao_Banco->Close();
            Q_Observacao_Banco->ParamByName(QStringLiteral("BANCO"))->SetValue(correspondente320 ? 320.0 : Codigo_Banco);
            Q_Observacao_Banco->ParamByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"))->SetValue(sequencial_conta);
            Q_Observacao_Banco->Open();
            // The values for the observation are fetched only when there is a text to put them in.
            if (!Q_Observacao_Banco->FieldByName(QStringLiteral("OBSERVACAO_BOLETO"))->IsNull()) {
                c.observacaoBoleto = Q_Observacao_Banco->FieldByName(QStringLiteral("OBSERVACAO_BOLETO"))->AsString();
                c.valores = ValoresObservacaoTitulo(Seq_Titulo);
            }
            Q_Observacao_Banco->Close();
            // Read again for the company of this title, since the rows may belong to different
            // companies.
            Q_ParametrosFinanceiro->Close();
            Q_ParametrosFinanceiro->ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetValue(linha.value(QStringLiteral("CODIGO_EMPRESA")));
            Q_ParametrosFinanceiro->Open();
            c.temParametrosFinanceiro = !Q_ParametrosFinanceiro->IsEmpty();
            c.imprimeComprovanteEntrega = c.temParametrosFinanceiro
                ? Q_ParametrosFinanceiro->FieldByName(QStringLiteral("IMPRIME_COMPROVANTE_ENTREGA"))->AsInteger()
                : 0;
            c.agora = QDateTime::currentDateTime();

            // A fresh title per slip: nothing of the previous title (guarantor, species,
            // addresses, protest line) reaches this one.
            boleto::TgbTitulo titulo;
            PreencheTituloLaser(titulo, linha, c, VarianteLaser::Opcoes);
            Saida().laser(titulo, true);
        }
    }
    // The printing may have changed the titles, so the list is read again to show their situation.
    Q_Nota->Close();
    Q_Nota->Open();
}

// Prints one title through CobreBemX. It relies on the caller: Q_ParametrosFinanceiro and
// Q_Parametros must be open, and Seq_Titulo, Codigo_Banco and NumeroBoletoTitulo must belong to
// the same title as linha. A refusal here aborts the caller's loop as well, so the titles that
// follow are not printed.
void TF_Nota_Faturada_Detalhe_Impressao::imprimeBoletoCobreBemX(const QVariantMap& linha, const QVariantMap& agencia)
{
    // The empty result is tested first, so the path is read only when there is a row. Both cases
    // get the same message, as the user has to fill in the same parameter.
    if (Q_ParametrosFinanceiro->IsEmpty()
        || Q_ParametrosFinanceiro->FieldByName(QStringLiteral("CAMINHO_IMAGENS_COBREBEMX"))->IsNull())
        recusaLaser(QStringLiteral("É necessário informar o caminho das imagens nos Parâmetros Financeiro! "));
    // The conversion to a double serves only this test: a blank, "12A" and "000" are all refused.
    // What goes on to the slip is the text, so leading zeros are kept and long numbers lose no
    // digits.
    const QString nossoNumero = NumeroBoletoTitulo.trimmed();
    bool numerico = false;
    const double valorNossoNumero = nossoNumero.toDouble(&numerico);
    if (nossoNumero.isEmpty() || !numerico || valorNossoNumero == 0)
        recusaLaser(QStringLiteral("Nosso Número em branco ou Inválido (") + nossoNumero + QStringLiteral(")"));

    ContextoCobreBemX c;
    c.caminhoImagens = Q_ParametrosFinanceiro->FieldByName(QStringLiteral("CAMINHO_IMAGENS_COBREBEMX"))->AsString();
    // The mail user and password come from the application's settings on the machine and not from
    // the database. A missing entry gives an empty string, as toString does for a null value.
    QSettings ajustes(QStringLiteral("Talvo"), QStringLiteral("talvo"));
    c.smtpUsuario = ajustes.value(QStringLiteral("cobrebemx/smtp_usuario")).toString();
    c.smtpSenha = ajustes.value(QStringLiteral("cobrebemx/smtp_senha")).toString();
    // The layout is looked up under the title's own bank, even when the title has a correspondent.
    c.htmlBoleto = frame::BuscaCampoTabela(QStringLiteral("TALVO_FIN.BANCO"), QStringLiteral("HTML_BOLETO_COBREBEMX"),
                                           QStringLiteral("CODIGO_BANCO"), QString(), Codigo_Banco)
                       .toString();
    c.Calculo_Mora = Calculo_Mora;
    c.Calculo_Multa = Calculo_Multa;
    c.descontoAbatimentoBoleto = Q_Parametros->IsEmpty()
        ? 0
        : Q_Parametros->FieldByName(QStringLiteral("DESCONTO_ABATIMENTO_BOLETO"))->AsInteger();
    c.NumeroBoletoTitulo = NumeroBoletoTitulo;
    c.hoje = QDate::currentDate();
    // The account bound here is the one chosen for the title, whereas the direct route binds the
    // account settled for the range check. The bank comes from BancoObservacao, so that rule is
    // not repeated here.
    Q_Observacao_Banco->Close();
    Q_Observacao_Banco->ParamByName(QStringLiteral("BANCO"))->SetValue(BancoObservacao(linha));
    Q_Observacao_Banco->ParamByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"))
        ->SetValue(linha.value(QStringLiteral("SEQ_CONTA_CORRENTE_DEFAULT")));
    Q_Observacao_Banco->Open();
    if (!Q_Observacao_Banco->FieldByName(QStringLiteral("OBSERVACAO_BOLETO"))->IsNull()) {
        EstadoObservacao estado;
        const QString bruta = Q_Observacao_Banco->FieldByName(QStringLiteral("OBSERVACAO_BOLETO"))->AsString();
        // The marker is sought in the raw text, before the chain that builds the final observation
        // gets it, so the answer does not depend on what the chain does with the marker.
        c.observacaoTemAbatimento = bruta.contains(QStringLiteral("<valor abatimento>"));
        c.observacao = CadeiaObservacao(bruta, linha, ValoresObservacaoTitulo(Seq_Titulo), 0, 0, Calculo_Mora, estado,
                                        CadeiaJanela::Antiga);
    }
    Q_Observacao_Banco->Close();

    // The account object is local and takes one title per call, so nothing of an earlier slip is
    // carried along. The account is prepared first, then the title is prepared on the same object,
    // and only the finished object goes to the output.
    boleto::ContaCorrente conta;
    PreparaContaCobreBemX(conta, linha, agencia, c);
    PreparaTituloCobreBemX(conta, linha, c);
    Saida().imprimeCobreBemX(conta);
}

} // namespace talvo::finance
