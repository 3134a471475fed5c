/*
 * Prints outgoing invoices by placing text at fixed rows and columns, on one of two forms chosen
 * by the company of the window's current invoice. Company 6 goes through NotaTremoraSeis, the
 * others through ImprimeNotaTremora with default plant settings. In the class, imprimeNotas is
 * handed nota as the step for an invoice: header, item rows over one or more sheets, observations,
 * totals, the domestic or foreign block, footer, update, and the move to the next invoice. These
 * steps share the current rows of notas_ and itens_, the output rd_ and the sheet count paginas_,
 * which corpo sets before any step reads it.
 */
#include "layouts/outgoing/U_Impressao_Nota_Saida_Tremora.h"

#include "layouts/outgoing/NotaSaidaFrame.h"
#include "layouts/outgoing/NotaTremora.h"

#include "frame/U_Rotinas.h"
#include "frame/U_RotinasBanco.h"
#include "frame/U_Utilitarios.h"
#include "platform/db/Query.h"
#include "platform/format/Numbers.h"
#include "platform/plugin/PrintForm.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

#include <vector>

namespace talvo::layouts {

using namespace textprint;

namespace {

// Two-decimal mask shared by the item amounts and the total brought forward. The line that closes
// a sheet uses its own mask, one digit shorter.
const QString kValor = QStringLiteral("###,###,##0.00");
// Compared for equality with an item's whole DESCRICAO, so the dots and both spaces before the
// last one matter. A seal row that does carry a number differs from this text and is handled as an
// ordinary counted row.
const QString kLacreSemNumero = QStringLiteral("NUMERO DO LACRE..........:  .");

// The company-six form: 15 item rows from row 20, 14 on every page after a carried total.
class NotaTremoraSeis : FormularioTremora {
public:
    explicit NotaTremoraSeis(plugin::PrintForm& forma) : FormularioTremora(forma) {}

    void imprime()
    {
        // Refusing the dialog returns before imprimeNotas, so no invoice is printed or updated.
        if (!DialogoImpressora(forma_, QStringLiteral("PrintDialog1")).Execute())
            return;
        imprimeNotas(166, true, [this] { nota(); });
    }

private:
    // Pieces 1-150 and 151-295 at column 3, 296-445 at column 6.
    void imprimeTresLinhas(const QString& t, int& linha)
    {
        // Pieces are cut from the joined text, and each piece that isn't empty moves linha down by
        // one, leaving it on the next free row. A text of 200 characters gives 150 on the first
        // row and 50 on the second, and the empty third piece uses no row. Whatever lies past
        // character 445 is dropped. Both callers' queries already cut their text, at 150 and 140
        // characters.
        const QString s = frame::JuntaLinhas(t);
        const struct {
            int inicio, tamanho, coluna;
        } pedacos[] = {{0, 150, 3}, {150, 145, 3}, {295, 150, 6}};
        for (const auto& p : pedacos) {
            const QString pedaco = s.mid(p.inicio, p.tamanho);
            if (pedaco.isEmpty())
                continue;
            rd_.Imp(linha, p.coluna, pedaco);
            ++linha;
        }
    }

    // Prints one invoice from the current row of notas_. The blocks below the items stand at fixed
    // rows, so linha is set again (36, later 57) instead of flowing on from the last item.
    void nota()
    {
        rd_.Abrir();
        forma_.setField(QStringLiteral("numero_nota_inicial"), valor("nota_saida"));
        cabecalho();
        // The classification query returned here stays open across the whole invoice: linhaNcm
        // reads it right under the items and the loop near the end walks it again from its first
        // row.
        auto ncm = abreItens(QStringLiteral("/*PRG#6811*/"));
        // corpo returns the row of the last item line, hence the increment before the
        // classification line goes below it.
        int linha = corpo();
        ++linha;
        linhaNcm(*ncm, linha);
        linha = 36;
        observacoes(linha);
        notaPedido(linha);
        // Comes before totais, which asks FreteEmBranco about the same window to choose between
        // the freight amount and a plain zero.
        ReabreParametrosEFrete(forma_, bruto("SEQUENCIAL_NOTA_SAIDA"), item("tipo_frete")->AsString());
        totais();
        // An invoice whose customer has no state is treated as foreign: it gets the contract,
        // order note and quotation lines in place of the ICMS summary, fiscal price list and due
        // dates.
        if (!texto("UF_CLIENTE").isEmpty())
            domestico(linha);
        else
            exterior();
        // The closing sheet is the last one, so the sheet count serves as both numbers, as in 03 /
        // 03. The earlier sheets get their own line from fimDePagina, and a single-sheet invoice
        // gets none.
        if (paginas_ > 1)
            rd_.Imp(56, 45, QStringLiteral("Folha ") + Mascara(QStringLiteral("00"), paginas_) + QStringLiteral(" / ")
                                + Mascara(QStringLiteral("00"), paginas_));
        linha = 57;
        int n = 0;
        static const int colunas[] = {3, 18, 34, 50};
        // At most eight classifications, four to a row on rows 57 and 58. The sixth has n = 5, so
        // it lands on row 57 + 5 / 4 = 58, at column index 5 % 4 = 1, which is column 18.
        for (ncm->First(); !ncm->Eof() && n < 8; ncm->Next(), ++n)
            rd_.Imp(linha + n / 4, colunas[n % 4], ncm->FieldByName(QStringLiteral("Codigo_Classificacao"))->AsString()
                                                      + QStringLiteral("-")
                                                      + ncm->FieldByName(QStringLiteral("Classificacao_Fiscal"))->AsString());
        ncm.reset();
        rodape();
        // The update, and the footer before it, belong to the invoice notas_ stands on, so both
        // have to come before notas_.Next().
        atualiza(QStringLiteral("/*PRG#6811*/"));
        notas_.Next();
        rd_.Fechar();
    }

    // Called once by nota and again by corpo after every page break, so each sheet carries the
    // full header. It reads only the invoice row and leaves the item cursor alone.
    void cabecalho()
    {
        // Person type E marks a customer without Brazilian registrations: the document cell gets a
        // row of zeros in the CNPJ layout and the state registration reads ISENTO.
        const bool estrangeiro = texto("tipo_pessoa") == u"E";
        rd_.Imp(4, 108, QStringLiteral("XX"));
        rd_.ImpF(4, 144, numero(), expandido);
        rd_.ImpF(9, 5, texto("DESCRICAO_NATUREZA_OPERACAO").left(40), comp17);
        rd_.Imp(9, 50, Cfop(texto("CODIGO_NATUREZA_OPERACAO")));
        rd_.Imp(12, 5, texto("NOME_CLIENTE"));
        rd_.Imp(12, 105, estrangeiro ? QStringLiteral("00.000.000/0000-00")
                                     : DocumentoCliente(texto("tipo_pessoa"), texto("CGC_CLIENTE")));
        rd_.Imp(12, 148, texto("DATA_EMISSAO"));
        rd_.Imp(14, 5, texto("ENDERECO_CLIENTE"));
        rd_.Imp(14, 90, texto("BAIRRO_CLIENTE"));
        rd_.Imp(14, 124, texto("CEP_CLIENTE"));
        rd_.Imp(14, 148, texto("DATA_SAIDA"));
        rd_.Imp(16, 5, texto("CIDADE_CLIENTE"));
        rd_.Imp(16, 66, texto("FONE_CLIENTE"));
        rd_.Imp(16, 96, texto("UF_CLIENTE"));
        rd_.Imp(16, 106, estrangeiro ? QStringLiteral("ISENTO") : texto("INSCRICAO_ESTADUAL_CLIENTE"));
    }

    // The rows the walk prints: a seal row without a number is passed over unless it is
    // the first row, and is never counted.
    struct Linha {
        bool impressa, contada;
    };
    // Decides the fate of every item row before anything is printed. The result has one entry for
    // each row of itens_, skipped rows included, because corpo matches entries to rows by
    // position; both walks must therefore start at First and see the same open result.
    std::vector<Linha> roteiro()
    {
        std::vector<Linha> r;
        bool anteriorPulada = false;
        for (itens_.First(); !itens_.Eof(); itens_.Next()) {
            const bool lacre = item("DESCRICAO")->AsString() == kLacreSemNumero;
            // A row can be skipped only when it is a seal row without a number, so every counted
            // row is also printed. The row right after a skipped one is kept whatever its text,
            // since anteriorPulada is then true.
            const bool pula = lacre && !r.empty() && !anteriorPulada;
            r.push_back({!pula, !lacre});
            anteriorPulada = pula;
        }
        return r;
    }

    // Item rows with the carry-over; a page breaks only when a further counted row follows,
    // and P is the sheets these breaks make. Returns the line counter after the last row.
    int corpo()
    {
        const std::vector<Linha> r = roteiro();
        // k counts the rows that use up page capacity. Seal rows without a number stay out of it,
        // even when they are printed.
        int k = 0;
        for (const Linha& l : r)
            k += l.contada ? 1 : 0;
        // The sheets: 15 rows, 14 on every page once a carried total has been printed.
        std::vector<double> totais;
        {
            // Collects the amounts of the counted rows in print order, so the vector ends up with
            // k entries for the simulation.
            size_t i = 0;
            for (itens_.First(); !itens_.Eof(); itens_.Next(), ++i)
                if (r[i].impressa && r[i].contada)
                    totais.push_back(item("TOTAL_ITEM")->AsFloat());
        }
        // The sheet total must be known before the first row is printed, because the first sheet
        // already shows it, as in 01 / 03.
        paginas_ = simulaPaginas(totais, k);
        // linha holds the last row used, so starting at 19 puts the first item on row 20. A full
        // first sheet ends on row 34 and its carried total goes on row 35.
        int linha = 19, naPagina = 0, pagina = 0, restantes = k;
        double transportado = 0;
        bool transporta = false, encurta = false;
        size_t i = 0;
        for (itens_.First(); !itens_.Eof(); itens_.Next(), ++i) {
            if (!r[i].impressa)
                continue;
            ++linha;
            // Runs for the first printed row of a new sheet. The amount brought forward takes row
            // 20 and pushes the item to row 21, so fourteen items again end on row 34. If the
            // running total is not above zero, no line is printed and the sheet keeps room for
            // fifteen.
            if (transporta && transportado > 0) {
                rd_.Imp(linha, 10, QStringLiteral("DE TRANSPORTE .....  ") + format::FormatFloat(kValor, transportado));
                // Never set back within the invoice: from the first amount brought forward, the
                // limit stays at 14 for all later sheets.
                encurta = true;
                ++linha;
            }
            transporta = false;
            if (r[i].contada) {
                ++naPagina;
                --restantes;
            }
            linhaItem(linha);
            // A running total of the whole invoice, not of the sheet. It takes in every printed
            // row, including those without a product code.
            transportado += item("TOTAL_ITEM")->AsFloat();
            const int capacidade = encurta ? 14 : 15;
            // Asking for remaining counted rows keeps an exactly full last sheet from opening an
            // empty one. With 16 products of 10,00 each, the break comes after the fifteenth, row
            // 35 shows 150,00, and the last product follows on row 21 of the second sheet.
            if (r[i].contada && naPagina >= capacidade && k > 15 && restantes > 0) {
                transporta = true;
                ++linha;
                rd_.Imp(linha, 28, QStringLiteral("A TRANSPORTAR....    ")
                                       + format::FormatFloat(QStringLiteral("##,###,##0.00"), transportado));
                // The finished sheet must get its asterisks, sheet number and footer before
                // Novapagina; the header then opens the new one and the row counters start again.
                ++pagina;
                fimDePagina(pagina);
                rd_.Novapagina();
                cabecalho();
                linha = 19;
                naPagina = 0;
            }
        }
        return linha;
    }

    // Plays through the page breaks of corpo without printing, to learn the number of sheets. The
    // limits 15 and 14, the carried-total test and the break condition must change together with
    // those in corpo, or the printed sheet count would be wrong. With positive amounts, 15 rows
    // give one sheet, 16 to 29 give two and 30 give three. Without counted rows the result is 0,
    // which callers treat like a single sheet.
    static int simulaPaginas(const std::vector<double>& totais, int k)
    {
        if (k == 0)
            return 0;
        int paginas = 1, naPagina = 0;
        double transportado = 0;
        bool encurta = false, transporta = false;
        for (size_t i = 0; i < totais.size(); ++i) {
            if (transporta && transportado > 0)
                encurta = true;
            transporta = false;
            ++naPagina;
            transportado += totais[i];
            if (naPagina >= (encurta ? 14 : 15) && k > 15 && i + 1 < totais.size()) {
                transporta = true;
                ++paginas;
                naPagina = 0;
            }
        }
        return paginas;
    }

    // Prints one of three kinds of row: a product with its code, a body note broken over lines, or
    // a plain description such as a seal or discount. linha comes by reference and is handed on to
    // the note printing, so corpo continues from whatever row that leaves.
    void linhaItem(int& linha)
    {
        if (!item("codigo_produto")->IsNull()) {
            rd_.Imp(linha, 6, Mascara(QStringLiteral("#######"), item("CODIGO_PRODUTO")->AsFloat(), 7));
            rd_.Imp(linha, 22, item("DESCRICAO")->AsString().left(40));
            rd_.Imp(linha, 63, item("CODIGO_CLASSIFICACAO")->AsString().left(4));
            rd_.Imp(linha, 67, item("CODIGO_SITUACAO_TRIBUTARIA")->AsString());
            rd_.Imp(linha, 75, item("CODIGO_UNIDADE_MEDIDA")->AsString().left(3));
            // A zero quantity leaves the cell blank instead of printing zeros.
            if (item("QUANTIDADE")->AsFloat() != 0)
                rd_.Imp(linha, 82, Mascara(QStringLiteral("00#.###"), item("QUANTIDADE")->AsFloat(), 7));
            rd_.Imp(linha, 97, Mascara(kValor, item("VALOR_UNITARIO")->AsFloat(), 10));
            rd_.Imp(linha, 112, Mascara(kValor, item("TOTAL_ITEM")->AsFloat(), 10));
            rd_.Imp(linha, 135, Mascara(QStringLiteral("#0"), item("ALIQUOTA_ICMS")->AsFloat()));
            rd_.Imp(linha, 142, Mascara(QStringLiteral("#0"), item("ALIQUOTA_IPI")->AsFloat()));
            rd_.Imp(linha, 150, Mascara(kValor, item("VALOR_IPI")->AsFloat()));
        } else if (!item("observacao_corpo")->IsNull()) {
            ImprimeQuebrandoLinhas(rd_, item("observacao_corpo")->AsString(), linha, 3);
        } else {
            rd_.Imp(linha, 12, item("DESCRICAO")->AsString().left(40));
            // Rows without a product show their amount only when it is above zero, and further
            // right, at column 120, than the product totals at 112.
            if (item("TOTAL_ITEM")->AsFloat() > 0)
                rd_.Imp(linha, 120, Mascara(kValor, item("TOTAL_ITEM")->AsFloat(), 10));
        }
    }

    // Fills the total and carrier cells of a sheet that isn't the last with asterisks, so the
    // amounts appear only where the invoice ends. The positions repeat those in totais; a cell
    // moved there has to be moved here too.
    void fimDePagina(int pagina)
    {
        const QString seis(6, u'*');
        for (int linha : {39, 41})
            for (int coluna : {12, 44, 80, 110, 138})
                rd_.Imp(linha, coluna, seis);
        rd_.Imp(44, 4, QString(16, u'*'));
        rd_.Imp(44, 100, QStringLiteral("**"));
        rd_.Imp(44, 104, QString(8, u'*'));
        rd_.Imp(44, 128, QString(8, u'*'));
        rd_.Imp(46, 4, QString(16, u'*'));
        rd_.Imp(46, 84, QString(16, u'*'));
        rd_.Imp(46, 122, QStringLiteral("***"));
        rd_.Imp(46, 128, QString(9, u'*'));
        rd_.Imp(48, 12, QStringLiteral("***"));
        rd_.Imp(48, 22, QString(5, u'*'));
        rd_.Imp(48, 118, QString(7, u'*'));
        rd_.Imp(48, 144, QString(7, u'*'));
        rd_.Imp(56, 3, QStringLiteral("Folha ") + Mascara(QStringLiteral("00"), pagina) + QStringLiteral(" / ")
                           + Mascara(QStringLiteral("00"), paginas_) + QStringLiteral(" - Continua..."));
        rodape();
    }

    // Printed on every sheet, through fimDePagina for the continued ones and nota for the last, so
    // that each sheet shows customer, total and invoice number. The length limits include the
    // labels: of the 60 characters, 9 go to the label and 51 are left for the name.
    void rodape()
    {
        rd_.Imp(61, 31, (QStringLiteral("Cliente: ") + texto("NOME_CLIENTE")).left(60));
        rd_.Imp(61, 96, QStringLiteral("Valor Total: ") + montante("valor_total"));
        if (!notas_.FieldByName(QStringLiteral("FILIAL_LOCAL_ENTREGA"))->IsNull())
            rd_.Imp(62, 31, frame::RemoveAcentos((QStringLiteral("Local de Entrega: ") + texto("FILIAL_LOCAL_ENTREGA")).left(70)));
        rd_.ImpF(62, 142, numero(), expandido);
    }

    // The ICMS-group observations of the invoice; the decree regime is the ICMS group's.
    void observacoes(int& linha)
    {
        // Either count above zero selects the first statement. It finds the customer through the
        // order, the other one through the invoice; the customer's state decides the region, and
        // the region decides which observations apply. The remaining conditions are the same in
        // both, so a change to one usually belongs in the other as well.
        const bool marchant =
            Consulta(forma_, QStringLiteral("Q_VerificaMarchant")).FieldByName(QStringLiteral("quantidade"))->AsFloat() > 0
            || Consulta(forma_, QStringLiteral("Q_VerificaDistribuicao")).FieldByName(QStringLiteral("Quantidade"))->AsFloat() > 0;
        db::Query& obs = Consulta(forma_, QStringLiteral("Q_Observacao"));
        // This is the window's own query component, not a private one: it is closed before its
        // text is replaced, and the new statement stays in it afterwards.
        obs.Close();
        obs.SQL().Clear();
        if (marchant)
            obs.SQL().setLines({QStringLiteral("SELECT /*PRG#6811*/ DISTINCT REPLACE(SUBSTR(ITEM_GRUPO_ICMS.OBSERVACAO,1,150),CHR(13),'') OBSERVACAO"),
                                QStringLiteral("  FROM TALVO_MAT.ESTADO,"), QStringLiteral("       TALVO_VEN.PRODUTO,"),
                                QStringLiteral("       TALVO_FIN.CLIENTE,"), QStringLiteral("       TALVO_VEN.PEDIDO,"),
                                QStringLiteral("       TALVO_MAT.NOTA_SAIDA,"), QStringLiteral("       TALVO_VEN.ITEM_SAIDA_PRODUTO,"),
                                QStringLiteral("       TALVO_VEN.ITEM_GRUPO_ICMS,"), QStringLiteral("       TALVO_VEN.GRUPO_ICMS"),
                                QStringLiteral(" WHERE ITEM_SAIDA_PRODUTO.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA"),
                                QStringLiteral("   AND PRODUTO.SEQUENCIAL_PRODUTO = ITEM_SAIDA_PRODUTO.SEQUENCIAL_PRODUTO"),
                                QStringLiteral("   AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA = ITEM_SAIDA_PRODUTO.SEQUENCIAL_NOTA_SAIDA"),
                                QStringLiteral("   AND NOTA_SAIDA.SEQUENCIAL_PEDIDO = PEDIDO.SEQUENCIAL_PEDIDO"),
                                QStringLiteral("   AND ESTADO.UF = CLIENTE.UF"),
                                QStringLiteral("   AND ITEM_GRUPO_ICMS.SEQUENCIAL_CATEGORIA_PEDIDO = PEDIDO.SEQUENCIAL_CATEGORIA_PEDIDO"),
                                QStringLiteral("   AND ITEM_GRUPO_ICMS.SEQUENCIAL_GRUPO_ICMS = PRODUTO.SEQUENCIAL_GRUPO_ICMS"),
                                QStringLiteral("   AND CLIENTE.CODIGO_CLIENTE = PEDIDO.CODIGO_CLIENTE"),
                                QStringLiteral("   AND ITEM_GRUPO_ICMS.DESTINO = ESTADO.CODIGO_REGIAO_UF"),
                                QStringLiteral("   AND GRUPO_ICMS.SEQUENCIAL_GRUPO_ICMS = ITEM_GRUPO_ICMS.SEQUENCIAL_GRUPO_ICMS"),
                                QStringLiteral("   AND RTRIM(ITEM_GRUPO_ICMS.OBSERVACAO) IS NOT NULL"),
                                QStringLiteral("   AND (((GRUPO_ICMS.REGIME_RICMS_DECRETO_49113 = 1) AND (CLIENTE.REGIME_RICMS_DECRETO_49113 = 1))"),
                                QStringLiteral("            OR (GRUPO_ICMS.REGIME_RICMS_DECRETO_49113 = 0))")});
        else
            obs.SQL().setLines({QStringLiteral("SELECT /*PRG#6811*/ distinct(REPLACE(SUBSTR(ITEM_GRUPO_ICMS.OBSERVACAO,1,150),CHR(13),'')) OBSERVACAO"),
                                QStringLiteral("  FROM TALVO_VEN.ITEM_GRUPO_ICMS,"), QStringLiteral("       TALVO_MAT.ESTADO,"),
                                QStringLiteral("       TALVO_VEN.ITEM_SAIDA_PRODUTO,"), QStringLiteral("       TALVO_MAT.NOTA_SAIDA,"),
                                QStringLiteral("       TALVO_VEN.PEDIDO,"), QStringLiteral("       TALVO_FIN.CLIENTE,"),
                                QStringLiteral("       TALVO_VEN.PRODUTO,"), QStringLiteral("       TALVO_VEN.GRUPO_ICMS"),
                                QStringLiteral(" WHERE ITEM_SAIDA_PRODUTO.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA"),
                                QStringLiteral("   AND PRODUTO.SEQUENCIAL_PRODUTO = ITEM_SAIDA_PRODUTO.SEQUENCIAL_PRODUTO"),
                                QStringLiteral("   AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA = ITEM_SAIDA_PRODUTO.SEQUENCIAL_NOTA_SAIDA"),
                                QStringLiteral("   AND ESTADO.UF = CLIENTE.UF"),
                                QStringLiteral("   AND ITEM_GRUPO_ICMS.SEQUENCIAL_CATEGORIA_PEDIDO = PEDIDO.SEQUENCIAL_CATEGORIA_PEDIDO"),
                                QStringLiteral("   AND ITEM_GRUPO_ICMS.SEQUENCIAL_GRUPO_ICMS = PRODUTO.SEQUENCIAL_GRUPO_ICMS"),
                                QStringLiteral("   AND CLIENTE.CODIGO_CLIENTE = NOTA_SAIDA.CODIGO_CLIENTE"),
                                QStringLiteral("   AND ITEM_GRUPO_ICMS.DESTINO = ESTADO.CODIGO_REGIAO_UF"),
                                QStringLiteral("   AND NOTA_SAIDA.SEQUENCIAL_PEDIDO = PEDIDO.SEQUENCIAL_PEDIDO"),
                                QStringLiteral("   AND GRUPO_ICMS.SEQUENCIAL_GRUPO_ICMS = ITEM_GRUPO_ICMS.SEQUENCIAL_GRUPO_ICMS"),
                                QStringLiteral("   AND RTRIM(ITEM_GRUPO_ICMS.OBSERVACAO) IS NOT NULL"),
                                QStringLiteral("  AND (((GRUPO_ICMS.REGIME_RICMS_DECRETO_49113 = 1) AND (CLIENTE.REGIME_RICMS_DECRETO_49113 = 1))"),
                                QStringLiteral("         OR (GRUPO_ICMS.REGIME_RICMS_DECRETO_49113 = 0))")});
        // Bound after the text is set, since the parameter belongs to the statement just chosen.
        // DISTINCT in both statements keeps a text shared by several items from being printed once
        // for each.
        obs.ParamByName(QStringLiteral("sequencial_nota_saida"))->SetValue(bruto("SEQUENCIAL_NOTA_SAIDA"));
        obs.Open();
        for (obs.First(); !obs.Eof(); obs.Next())
            imprimeTresLinhas(obs.FieldByName(QStringLiteral("OBSERVACAO"))->AsString(), linha);
    }

    // The order's body note is a courtesy line: a failure to read it leaves it out.
    void notaPedido(int& linha)
    {
        try {
            auto q = ConsultaPropria({QStringLiteral(
                "SELECT /*PRG#6811*/ SUBSTR(REPLACE(PEDIDO.OBSERVACAO_CORPO_NOTA,CHR(13),''),1,140) OBSERVACAO   FROM "
                "TALVO_VEN.PEDIDO                                                 , TALVO_MAT.NOTA_SAIDA                  "
                "                       WHERE NOTA_SAIDA.SEQUENCIAL_PEDIDO = PEDIDO.SEQUENCIAL_PEDIDO        AND "
                "NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA = :Sequencial_Nota_Saida   ")});
            q->ParamByName(QStringLiteral("Sequencial_Nota_Saida"))->SetValue(bruto("SEQUENCIAL_NOTA_SAIDA"));
            q->Open();
            if (q->Eof())
                return;
            // The note has its own fixed row. When the invoice has no matching order the method
            // has already returned, and linha stays where the observations left it.
            linha = 37;
            for (q->First(); !q->Eof(); q->Next())
                imprimeTresLinhas(q->FieldByName(QStringLiteral("OBSERVACAO"))->AsString(), linha);
        } catch (const ui::SilentAbort&) {
            // An abort has to go on up and end the run, so it is caught ahead of the general
            // handler, which drops every other standard exception. Lines printed before a failure
            // stay on the page.
            throw;
        } catch (const std::exception&) {
        }
    }

    // Fills the cells of rows 38 to 50 from the invoice row. The cells given the literal zero have
    // no field behind them on this form.
    void totais()
    {
        const QString zero = QStringLiteral("0,00");
        if (!notas_.FieldByName(QStringLiteral("observacoes"))->IsNull())
            rd_.Imp(38, 40, texto("observacoes"));
        rd_.Imp(39, 12, montante("BASE_ICMS"));
        rd_.Imp(39, 44, montante("IMPOSTO_ICMS"));
        rd_.Imp(39, 80, zero);
        rd_.Imp(39, 110, zero);
        rd_.Imp(39, 138, montante("total_produtos"));
        rd_.Imp(41, 12, FreteEmBranco(forma_) ? zero : montante("frete"));
        rd_.Imp(41, 44, zero);
        rd_.Imp(41, 80, montante("despesas_acessorias"));
        rd_.Imp(41, 110, montante("VALOR_TOTAL_IPI"));
        rd_.Imp(41, 138, montante("valor_total"));
        rd_.Imp(44, 4, texto("razao_social_transportadora"));
        rd_.Imp(44, 100, texto("tipo_frete"));
        rd_.ImpF(44, 104, texto("PLACA_VEICULO"), comp12);
        rd_.Imp(44, 128, texto("cgc_transportadora"));
        rd_.Imp(46, 4, texto("endereco_transportadora"));
        rd_.Imp(46, 84, texto("cidade_transportadora"));
        rd_.Imp(46, 122, texto("uf_transportadora"));
        rd_.Imp(46, 128, texto("inscricao_estadual_transp"));
        // No volumes means an empty cell, not a printed 0.
        if (valor("quantidade_volumes") != 0)
            rd_.Imp(48, 12, texto("quantidade_volumes"));
        rd_.Imp(48, 22, texto("especie_volumes"));
        const QString especie = texto("ESPECIE");
        const double categoria = valor("CATEGORIA_PEDIDO_NOTA");
        // The brand is left out for species NS and NA and for order categories 99 and 150; one
        // match is enough to suppress it.
        if (especie != u"NS" && especie != u"NA" && categoria != 99 && categoria != 150)
            rd_.Imp(48, 52, texto("marca"));
        rd_.Imp(48, 118, Mascara(QStringLiteral("###.00"), valor("peso_bruto")));
        rd_.Imp(48, 144, Mascara(QStringLiteral("###.00"), valor("peso_liquido")));
        rd_.Imp(50, 30, QStringLiteral("Pedido No. - ") + texto("Numero_Pedido"));
    }

    void domestico(int& linha)
    {
        // linha is passed on through both calls, so the price list can take account of where the
        // ICMS summary stopped. The row limit drops from 56 to 55 on an invoice of several sheets,
        // where nota also writes the sheet number on row 56.
        ResumoIcms(forma_, rd_, bruto("SEQUENCIAL_NOTA_SAIDA"), 51, 3, linha);
        PautaFiscal(forma_, rd_, itens_, bruto("Sequencial_Pedido"), QStringLiteral("/*PRG#6811*/"), 52, paginas_ > 1 ? 55 : 56,
                    linha);
        vencimentos();
    }

    void vencimentos()
    {
        auto q = ConsultaPropria({QStringLiteral("SELECT /*PRG#6811*/ tr.Data_Vencimento, max(ROWNUM) num                            "),
                                  QStringLiteral("  FROM TALVO_MAT.nota_saida ns,                                       "),
                                  QStringLiteral("       talvo_fin.titulo_receber tr,                                   "),
                                  QStringLiteral("       talvo_fin.relacionamento_titulo_receber rtr                    "),
                                  QStringLiteral(" WHERE ns.CODIGO_EMPRESA               = :codigo_empresa              "),
                                  QStringLiteral("   AND ns.SEQUENCIAL_NOTA_SAIDA        = :sequencial_nota_saida       "),
                                  QStringLiteral("   AND ns.SEQUENCIAL_NOTA_SAIDA(+)     = rtr.SEQUENCIAL_NOTA_SAIDA    "),
                                  QStringLiteral("   AND tr.sequencial_titulo_receber(+) = rtr.sequencial_titulo_receber"),
                                  QStringLiteral("   GROUP BY tr.Data_Vencimento                                        ")});
        q->ParamByName(QStringLiteral("sequencial_nota_saida"))->SetValue(bruto("SEQUENCIAL_NOTA_SAIDA"));
        q->ParamByName(QStringLiteral("codigo_empresa"))->SetValue(bruto("CODIGO_EMPRESA"));
        q->Open();
        q->First();
        QString t = QStringLiteral("Data Vencimento: ");
        // Oracle numbers the rows before grouping them, so an invoice with a single title gives
        // num = 1 and its date follows the label directly. In the other branch each date is
        // preceded by a slash. Without titles the loop has nothing to add and the label is printed
        // alone.
        if (!q->Eof() && q->FieldByName(QStringLiteral("num"))->AsFloat() <= 1)
            t += q->FieldByName(QStringLiteral("Data_Vencimento"))->AsString();
        else
            for (; !q->Eof(); q->Next())
                t += QStringLiteral(" / ") + q->FieldByName(QStringLiteral("Data_Vencimento"))->AsString();
        // The label uses 17 of the 60 characters; dates past the limit are cut.
        rd_.Imp(56, 5, t.left(60));
    }

    void exterior()
    {
        auto contrato = ConsultaPropria({QStringLiteral("SELECT /*PRG#6811*/ TALVO_PCP.NUMERO_CONTRATO(N.SEQUENCIAL_NOTA_SAIDA) NUMERO_CONTRATO "),
                                         QStringLiteral("  FROM TALVO_MAT.NOTA_SAIDA N"),
                                         QStringLiteral(" WHERE N.SEQUENCIAL_NOTA_SAIDA =:seq_nota_saida")});
        contrato->ParamByName(QStringLiteral("seq_nota_saida"))->SetValue(bruto("SEQUENCIAL_NOTA_SAIDA"));
        contrato->Open();
        // Shares row 50 with the order number that totais has put at column 30.
        rd_.Imp(50, 60, contrato->FieldByName(QStringLiteral("Numero_Contrato"))->AsString());
        auto pedido = ConsultaPropria({QStringLiteral(" select /*PRG#6811*/ REPLACE(observacao_nota,CHR(13),'') observacao from talvo_ven.pedido "),
                                       QStringLiteral("  where sequencial_pedido = :sequencial ")});
        pedido->ParamByName(QStringLiteral("sequencial"))->SetValue(bruto("sequencial_pedido"));
        pedido->Open();
        if (!pedido->Eof()) {
            const QString nota = pedido->FieldByName(QStringLiteral("observacao"))->AsString();
            // The order's note gets two rows of 73 characters. A note of 100 is split into 73 and
            // 27, and anything past 146 is dropped, which leaves row 53 free for the quotation.
            rd_.Imp(51, 2, nota.left(73));
            if (nota.size() > 73)
                rd_.Imp(52, 2, nota.mid(73, 73));
        }
        cotacao(QStringLiteral("/*PRG#6811*/"), 53);
    }
};

} // namespace

// Resolves the form from the raw window variable by itself, so it can be called directly as well
// as from ImprimeNotaSaidaTremora.
void ImprimeNotaSaidaTremoraAlternativa(void* formVariable)
{
    NotaTremoraSeis(FormaChamadora(formVariable, kNotaFaturada)).imprime();
}

} // namespace talvo::layouts

namespace talvo::layouts {

// The company of the window's current invoice decides for the whole selection: company 6
// prints everything on its own form and nothing else runs here.
void ImprimeNotaSaidaTremora(void* formVariable)
{
    plugin::PrintForm& forma = FormaChamadora(formVariable, kNotaFaturada);
    if (EmpresaNotaCorrente(forma) == 6) {
        ImprimeNotaSaidaTremoraAlternativa(formVariable);
        // Without the abort, control would go on to ImprimeNotaTremora and print the selection a
        // second time on the main form. It is also reached when the user cancels the print dialog,
        // since imprime then simply returns.
        ui::Abort();
    }
    ImprimeNotaTremora(forma, PlantaTremora{});
}

} // namespace talvo::layouts
