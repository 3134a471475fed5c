/*
 * Prints a run of outgoing invoices on a preprinted form, one job per invoice, with the row of
 * each block taken from the caller's FormaLisbarro. The entry point finds the calling form and
 * runs a NotaLisbarro, which loops over the invoice query and hands nota() to ImprimeDocumento for
 * each row. nota() fixes the invoice number first, then prints from header to classification list,
 * and on a real print ends with the update that records the number. The steps share the current
 * row of the invoice query, the item query that the body leaves open for the price list, and the
 * SUFRAMA flag, so their order matters.
 */
#include "layouts/outgoing/NotaLisbarro.h"

#include "layouts/outgoing/NotaSaidaFrame.h"

#include "frame/U_DataModule_Library.h"
#include "frame/U_RotinasBanco.h"
#include "frame/U_Utilitarios.h"
#include "platform/db/Query.h"
#include "platform/plugin/PrintForm.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

#include <optional>

namespace talvo::layouts {

using namespace textprint;

namespace {

// The largest body that still prints: 20 counted lines pass and 21 stop the run.
constexpr int kLimiteCorpo = 20;
// Observation text starts in the same column as the item descriptions.
constexpr int kColunaTexto = 20;
const QString kValor = QStringLiteral("###,###,##0.00");
const QString kResumo = QStringLiteral("#,###,##0.00");

// Pads on the left with spaces up to the given width, so "12,50" at width 7 gets two spaces in
// front. Text that already fills the width or exceeds it comes back uncut and runs on to the
// right.
QString AlinhaDireita(const QString& texto, int largura)
{
    return texto.size() >= largura ? texto : QString(largura - texto.size(), u' ') + texto;
}

// Prints the invoices of one run. It holds references to the form, the row layout, the printer
// component and the two queries, and owns none of them, so they must outlive it; the entry point
// builds and runs it in a single expression.
class NotaLisbarro {
public:
    NotaLisbarro(plugin::PrintForm& forma, const FormaLisbarro& f)
        : forma_(forma)
        , f_(f)
        , rd_(Componente(forma, QStringLiteral("RDprint")))
        , notas_(Consulta(forma, QStringLiteral("Q_Imprime_Nota")))
        , itens_(Consulta(forma, QStringLiteral("Q_Item_Nota")))
    {
    }

    // Page size and font are set once for the whole run. The loop itself does not advance the
    // query: nota() does that near its end, and without that step the same invoice would print
    // again and again.
    void imprime()
    {
        rd_.TamanhoQteLinhas = 100;
        rd_.TamanhoQteColunas = 165;
        rd_.TamanhoQteLPP = Oito;
        rd_.FonteTamanhoPadrao = S20cpp;
        rd_.UsaGerenciadorImpr = true;
        AbreNotas(forma_, Canal::Tabela);
        while (!notas_.Eof())
            ImprimeDocumento(rd_, [this] { nota(); });
        notas_.Close();
    }

private:
    // This and the next two helpers read the current row of the invoice query, so they must be
    // called before nota() moves to the next row. bruto() passes the field's value on unconverted,
    // which suits query parameters.
    QString texto(const char* campo) const { return notas_.FieldByName(QString::fromLatin1(campo))->AsString(); }
    double valor(const char* campo) const { return notas_.FieldByName(QString::fromLatin1(campo))->AsFloat(); }
    QVariant bruto(const char* campo) const { return notas_.FieldByName(QString::fromLatin1(campo))->Value(); }
    db::Field* item(const char* campo) const { return itens_.FieldByName(QString::fromLatin1(campo)); }
    // Reads the form field on every call, so it follows whatever nota() last stored there: a
    // number just drawn, or the one after the previous invoice.
    double numero() const { return forma_.field(QStringLiteral("numero_nota_inicial")).toDouble(); }

    // Prints one invoice and moves the query on. The number must be in place before the header and
    // titles, suframa_ before the body, and the body before the price list, which walks the same
    // items again.
    void nota()
    {
        rd_.Abrir(true);
        rd_.Setup();
        // A preview has its print button inactive, in step with the update further down, which a
        // preview skips.
        rd_.OpcoesPreview.BotaoImprimir = rd_.OpcoesPreview.Preview ? Inativo : Ativo;
        // The number drawn here stays locked until this invoice's update commits it.
        std::optional<NumeroFormulario> sorteio;
        // With controla_formulario at 0 the number is drawn for the invoice's company and stored
        // in the form field, where the header, the titles and the update all pick it up. Otherwise
        // the field already holds the number to use. The draw object is declared outside this
        // block so that it lives until nota() returns, past the update.
        if (forma_.field(QStringLiteral("controla_formulario")).toDouble() == 0) {
            sorteio.emplace(frame::Data_Base());
            forma_.setField(QStringLiteral("numero_nota_inicial"), sorteio->proximo(bruto("Codigo_Empresa")));
        }
        cabecalho();
        // True when validation is switched on, the customer has a SUFRAMA registration, and the
        // issue date is not past its expiry; an invoice issued on the expiry day still counts. It
        // is worked out afresh for each invoice, so nothing carries over from the one before.
        suframa_ = valor("VALIDA_SUFRAMA") != 0 && !notas_.FieldByName(QStringLiteral("SUFRAMA"))->IsNull()
            && notas_.FieldByName(QStringLiteral("DATA_EMISSAO"))->AsDateTime()
                <= notas_.FieldByName(QStringLiteral("DATA_VALIDADE_SUFRAMA"))->AsDateTime();
        titulos();
        // The body returns the freight type of its last item row, which the next call needs, so
        // this cannot move below it.
        const QString tipoFrete = corpo();
        ReabreParametrosEFrete(forma_, bruto("sequencial_nota_saida"), tipoFrete);
        totais();
        transporte();
        // A SUFRAMA invoice gets its registration line in place of the ICMS summary and price
        // list. Without SUFRAMA, those two print when the customer's state is filled in; with an
        // empty state none of the three appears.
        if (suframa_)
            rd_.Imp(f_.suframa, 12, QStringLiteral("CADASTRO SUFRAMA Nº ") + texto("SUFRAMA"));
        else if (!texto("UF_CLIENTE").isEmpty()) {
            resumo();
            pauta();
        }
        classificacao();
        // Previews and invoices in situation 'I' leave the database update and the number alone.
        // When controla_formulario is above 0 the field then moves on by one, so after invoice
        // 1500 the next one prints as 1501; at 0 the next invoice draws its own.
        if (!rd_.OpcoesPreview.Preview && texto("SITUACAO") != u"I") {
            AtualizaNotaC(forma_, numero());
            if (forma_.field(QStringLiteral("controla_formulario")).toDouble() > 0)
                forma_.setField(QStringLiteral("numero_nota_inicial"), numero() + 1);
        }
        // Everything that reads the invoice row has to stay above this line, since from here on
        // the query stands on the next invoice.
        notas_.Next();
        rd_.Fechar();
    }

    void cabecalho()
    {
        if (f_.xx)
            rd_.Imp(6, 108, QStringLiteral("XX"));
        rd_.ImpF(f_.numeroLinha, f_.numeroColuna, Mascara(QStringLiteral("000000"), numero()), expandido);
        rd_.Imp(f_.natureza, 12, texto("DESCRICAO_NATUREZA_OPERACAO").left(40));
        rd_.Imp(f_.natureza, 58, Cfop(texto("CODIGO_NATUREZA_OPERACAO")));
        // A customer of person type "E" gets a tax number of zeros and "ISENTO" as state
        // registration, whatever the customer's own fields hold.
        const bool estrangeiro = texto("tipo_pessoa") == u"E";
        rd_.Imp(f_.cliente, 12, texto("NOME_CLIENTE"));
        rd_.Imp(f_.cliente, 110, estrangeiro ? QStringLiteral("00.000.000/0000-00")
                                             : DocumentoCliente(texto("tipo_pessoa"), texto("CGC_CLIENTE")));
        rd_.Imp(f_.cliente, 149, texto("DATA_EMISSAO"));
        rd_.Imp(f_.endereco, 12, texto("ENDERECO_CLIENTE"));
        rd_.Imp(f_.endereco, 86, texto("BAIRRO_CLIENTE"));
        rd_.Imp(f_.endereco, 120, texto("CEP_CLIENTE"));
        rd_.Imp(f_.saida, 149, texto("DATA_SAIDA"));
        rd_.Imp(f_.cidade, 12, texto("CIDADE_CLIENTE"));
        rd_.Imp(f_.cidade, 66, texto("FONE_CLIENTE"));
        rd_.Imp(f_.cidade, 97, texto("UF_CLIENTE"));
        rd_.Imp(f_.cidade, 104, estrangeiro ? QStringLiteral("ISENTO") : texto("INSCRICAO_ESTADUAL_CLIENTE"));
    }

    // The titles print with the numbers the invoice's update gives them; nothing is
    // renumbered before that update, so a preview leaves them as they were. A reprinted
    // invoice ('I') keeps the numbers it has.
    void titulos()
    {
        const bool renumera = texto("SITUACAO") != u"I";
        db::Query& fatura = Consulta(forma_, QStringLiteral("Q_Fatura"));
        fatura.Close();
        fatura.ParamByName(QStringLiteral("Sequencial_Nota_Saida"))->SetValue(bruto("sequencial_nota_saida"));
        fatura.Open();
        static const int colunas[] = {59, 85, 113, 139};
        int n = 0;
        // The form has room for four titles side by side, 59 to 139. Further ones are read but not
        // printed.
        for (fatura.First(); !fatura.Eof(); fatura.Next(), ++n) {
            if (n >= 4)
                continue;
            QString numeroTitulo = fatura.FieldByName(QStringLiteral("numero_titulo"))->AsString();
            if (renumera)
                numeroTitulo = NumeroTituloRenumerado(numeroTitulo, numero());
            const int c = colunas[n];
            rd_.Imp(f_.tituloNumero, c, frame::PreencheEsquerda(numeroTitulo, 20));
            rd_.Imp(f_.tituloVencimento, c, frame::PreencheEsquerda(fatura.FieldByName(QStringLiteral("data_vencimento"))->AsString(), 20));
            rd_.Imp(f_.tituloValor, c, frame::PreencheEsquerda(Mascara(kValor, fatura.FieldByName(QStringLiteral("valor"))->AsFloat()), 20));
        }
    }

    // Items and notes; past 20 body lines the run stops before any total is printed.
    QString corpo()
    {
        itens_.Close();
        // The item query takes over the SQL text of Q_Item_Nota_Frig. This comes after closing it
        // and before setting the parameter, which belongs to the new text.
        itens_.SQL().setLines(Consulta(forma_, QStringLiteral("Q_Item_Nota_Frig")).SQL().lines());
        itens_.ParamByName(QStringLiteral("sequencial_nota_saida"))->SetValue(bruto("sequencial_nota_saida"));
        itens_.Open();
        // linha is the row on the form and linhasCorpo the count checked against the limit. linha
        // is raised before printing, so the first item lands one row below f_.corpo.
        int linha = f_.corpo, linhasCorpo = 0;
        QString tipoFrete;
        for (itens_.First(); !itens_.Eof(); itens_.Next()) {
            ++linha;
            ++linhasCorpo;
            // Overwritten on every row, so the last one decides; an invoice without items returns
            // an empty string.
            tipoFrete = item("tipo_frete")->AsString();
            // There are three kinds of row: a product with its code, a plain description with an
            // optional total, and an observation with an optional SUFRAMA discount.
            if (!item("CODIGO_PRODUTO")->IsNull()) {
                rd_.Imp(linha, 11, Mascara(QStringLiteral("#######"), item("CODIGO_PRODUTO")->AsFloat(), 7));
                rd_.Imp(linha, 20, item("DESCRICAO")->AsString().left(45));
                if (item("QUANTIDADE")->AsFloat() != 0)
                    rd_.Imp(linha, 79, Mascara(QStringLiteral("00#.###"), item("QUANTIDADE")->AsFloat(), 7));
                rd_.Imp(linha, 91, item("CODIGO_SITUACAO_TRIBUTARIA")->AsString());
                rd_.Imp(linha, 99, item("CODIGO_UNIDADE_MEDIDA")->AsString().left(3));
                rd_.Imp(linha, 109, AlinhaDireita(Mascara(QStringLiteral("#####.00"), item("PESO_LIQUIDO")->AsFloat()), 7));
                rd_.Imp(linha, 124, Mascara(kValor, item("VALOR_UNITARIO")->AsFloat(), 10));
                rd_.Imp(linha, 145, Mascara(kValor, item("TOTAL_ITEM")->AsFloat(), 10));
                // On a SUFRAMA invoice the ICMS rate column stays blank.
                if (!suframa_)
                    rd_.Imp(linha, 157, Mascara(QStringLiteral("#0.0"), item("ALIQUOTA_ICMS")->AsFloat()));
            } else if (item("OBSERVACAO_CORPO")->IsNull()) {
                const QString descricao = item("DESCRICAO")->AsString();
                // A description of just "." prints no text, but its row is still used and counted.
                if (descricao != u".")
                    rd_.Imp(linha, 20, descricao.left(40));
                if (item("TOTAL_ITEM")->AsFloat() > 0)
                    rd_.Imp(linha, 145, Mascara(kValor, item("TOTAL_ITEM")->AsFloat(), 10));
            } else {
                // The helper receives the line counter as well, so that the rows a long text wraps
                // onto can count towards the limit.
                ImprimeQuebrandoLinhas(rd_, item("OBSERVACAO_CORPO")->AsString(), linha, kColunaTexto, &linhasCorpo);
                if (item("DESCONTO_SUFRAMA")->AsFloat() != 0)
                    rd_.Imp(linha, 145, AlinhaDireita(Mascara(kValor, item("DESCONTO_SUFRAMA")->AsFloat()), 10));
            }
        }
        ++linha;
        AbreObservacao(forma_, bruto("sequencial_nota_saida"));
        db::Query& observacao = Consulta(forma_, QStringLiteral("Q_Observacao"));
        for (observacao.First(); !observacao.Eof(); observacao.Next())
            ImprimeEmPedacos(rd_, observacao.FieldByName(QStringLiteral("OBSERVACAO"))->AsString(), linha, kColunaTexto, 133, 3,
                             &linhasCorpo);
        // Checked after the observations because they share the counter with the items. By now the
        // body has been sent to the printer component, but the totals and the number update have
        // not been reached.
        if (linhasCorpo > kLimiteCorpo) {
            ui::MessageDlg(QStringLiteral("A nota possui mais itens que o permitido!"), ui::mtInformation, {ui::mbOK});
            ui::Abort();
        }
        return tipoFrete;
    }

    void totais()
    {
        const auto montante = [this](const char* campo) { return Mascara(kValor, valor(campo)); };
        const QString zero = QStringLiteral("0,00");
        rd_.Imp(f_.totais1, 23, montante("BASE_ICMS"));
        rd_.Imp(f_.totais1, 52, montante("IMPOSTO_ICMS"));
        // This zero and the other literal ones below are fixed text, not read from the invoice.
        // The freight amount also becomes "0,00" when FreteEmBranco says so.
        rd_.Imp(f_.totais1, 83, zero);
        rd_.Imp(f_.totais1, 111, zero);
        rd_.Imp(f_.totais1, 141, montante("total_produtos"));
        rd_.Imp(f_.totais2, 23, FreteEmBranco(forma_) ? zero : montante("frete"));
        rd_.Imp(f_.totais2, 52, zero);
        rd_.Imp(f_.totais2, 83, montante("despesas_acessorias"));
        rd_.Imp(f_.totais2, 111, montante("VALOR_TOTAL_IPI"));
        rd_.Imp(f_.totais2, 141, montante("valor_total"));
    }

    void transporte()
    {
        rd_.Imp(f_.transp1, 12, texto("razao_social_transportadora"));
        // This freight type comes from the invoice row, not from the value the body returned.
        rd_.Imp(f_.transp1, f_.tipoFreteColuna, texto("tipo_frete"));
        rd_.ImpF(f_.transp1, f_.placaColuna, texto("PLACA_VEICULO"), comp12);
        rd_.Imp(f_.transp1, 133, texto("cgc_transportadora"));
        rd_.Imp(f_.transp2, 12, texto("endereco_transportadora"));
        rd_.Imp(f_.transp2, 87, texto("cidade_transportadora"));
        rd_.Imp(f_.transp2, 127, texto("uf_transportadora"));
        rd_.Imp(f_.transp2, 133, texto("inscricao_estadual_transp"));
        // A volume count of zero is left blank, whereas the two weights below print regardless.
        if (valor("quantidade_volumes") != 0)
            rd_.Imp(f_.volumes, 15, texto("quantidade_volumes"));
        rd_.Imp(f_.volumes, 28, texto("especie_volumes"));
        rd_.Imp(f_.volumes, 59, texto("marca"));
        rd_.Imp(f_.volumes, 120, Mascara(QStringLiteral("###.00"), valor("peso_bruto")));
        rd_.Imp(f_.volumes, 141, Mascara(QStringLiteral("###.00"), valor("peso_liquido")));
        rd_.Imp(f_.pedido, f_.pedidoColuna, QStringLiteral("Pedido No. - ") + texto("Numero_Pedido"));
    }

    void resumo()
    {
        // A non-zero PERCENTUAL_BASE suppresses the whole ICMS summary. Q_Parametros is read here
        // without being opened, so it must be open by the time this runs.
        if (Consulta(forma_, QStringLiteral("Q_Parametros")).FieldByName(QStringLiteral("PERCENTUAL_BASE"))->AsFloat() != 0)
            return;
        int linha = f_.resumo;
        db::Query& resumo = Consulta(forma_, QStringLiteral("Q_Resumo"));
        resumo.Close();
        resumo.ParamByName(QStringLiteral("Sequencial_nota_saida"))->SetValue(bruto("sequencial_nota_saida"));
        resumo.Open();
        const auto campo = [&resumo](const char* nome) { return resumo.FieldByName(QString::fromLatin1(nome)); };
        for (resumo.First(); !resumo.Eof(); resumo.Next()) {
            ++linha;
            // The heading sits inside the loop so that an empty summary prints none. Later passes
            // put the same text on the same row.
            rd_.Imp(f_.resumo, 97, QStringLiteral("Nat. Op. Base Calc. ICMS             Valor do ICMS  Aliquota"));
            rd_.Imp(linha, 98, frame::PreencheEsquerda(campo("CODIGO_NATUREZA_OPERACAO")->AsString(), 7));
            rd_.Imp(linha, 104, frame::PreencheEsquerda(Mascara(kResumo, campo("BASE_CALCULO")->AsFloat()), 12));
            rd_.Imp(linha, 117, frame::PreencheDireita(campo("OBSERVACAO")->AsString(), 22));
            rd_.Imp(linha, 135, frame::PreencheEsquerda(Mascara(kResumo, campo("IMPOSTO_DEBITADO")->AsFloat()), 12));
            rd_.Imp(linha, 152, Mascara(QStringLiteral("##0.00"), campo("Aliquota")->AsFloat()));
        }
    }

    // Products priced below the fiscal price table: six to a block under its own heading,
    // the next block 24 columns to the right, twelve at most.
    void pauta()
    {
        auto tabela = ConsultaPropria({QStringLiteral("SELECT /*PRG#7869*/ C.tabela_pauta  "),
                                       QStringLiteral("  FROM talvo.config_talvo C")});
        tabela->Open();
        // With no price table configured, the lookup runs with table 0.
        const QVariant tabelaPreco = tabela->FieldByName(QStringLiteral("tabela_pauta"))->IsNull()
            ? QVariant(0)
            : tabela->FieldByName(QStringLiteral("tabela_pauta"))->Value();
        db::Query& verifica = Consulta(forma_, QStringLiteral("Q_VerificaPauta"));
        int linha = f_.pauta, entradas = 0, coluna = 12, colunaPreco = 21;
        bool legenda = false;
        // Walks the items again on the query the body opened. Closing it after the body, or
        // reloading it with other SQL, would break this list.
        for (itens_.First(); !itens_.Eof(); itens_.Next()) {
            if (item("CODIGO_PRODUTO")->IsNull())
                continue;
            verifica.Close();
            verifica.ParamByName(QStringLiteral("Sequencial_Produto"))->SetValue(item("Sequencial_Produto")->Value());
            verifica.ParamByName(QStringLiteral("Sequencial_Tabela_Preco"))->SetValue(tabelaPreco);
            verifica.Open();
            if (verifica.Eof())
                continue;
            const double preco = verifica.FieldByName(QStringLiteral("PRECO"))->AsFloat();
            // A product is listed when it sold below the table price: 9.50 against 10.00 is, while
            // 10.00 against 10.00 is not. Products missing from the table were skipped just above.
            if (preco <= item("VALOR_UNITARIO")->AsFloat())
                continue;
            ++entradas;
            if (linha >= f_.pautaUltima || entradas > 12)
                continue;
            ++linha;
            // The first entry of a block brings the column heading with it, so a block that gets
            // no entry has no heading. The "Pauta Fiscal:" label prints once, above the first
            // block.
            if (linha == f_.pauta + 1) {
                if (!legenda)
                    rd_.Imp(f_.pauta - 1, 12, QStringLiteral("Pauta Fiscal:"));
                legenda = true;
                rd_.Imp(f_.pauta, coluna, QStringLiteral("Produto   Valor Pauta"));
            }
            rd_.Imp(linha, coluna, frame::PreencheEsquerda(item("CODIGO_PRODUTO")->AsString(), 7));
            rd_.Imp(linha, colunaPreco, frame::PreencheEsquerda(Mascara(kResumo, preco), 12));
            // The block is full, so the row goes back to the top and both columns shift. With
            // pautaUltima six rows below pauta, entries 1 to 6 print at columns 12 and 21, and
            // entry 7 starts again on the first row at 36 and 45.
            if (linha >= f_.pautaUltima) {
                linha = f_.pauta;
                coluna += 24;
                colunaPreco += 24;
            }
        }
    }

    void classificacao()
    {
        int linha = f_.classificacao + 1;
        // DISTINCT makes a classification shared by several products of the invoice appear once.
        auto q = ConsultaPropria({QStringLiteral(" SELECT /*PRG#7869*/ DISTINCT CF.Codigo_Classificacao Codigo_Classificacao, "),
                                  QStringLiteral("        CF.CODIGO_NCM Classificacao_Fiscal "),
                                  QStringLiteral("   FROM Talvo_Fis.Classificacao_Fiscal CF, "),
                                  QStringLiteral("        TALVO_VEN.PRODUTO P, "),
                                  QStringLiteral("        TALVO_VEN.ITEM_SAIDA_PRODUTO NS "),
                                  QStringLiteral("  WHERE CF.Id_Classificacao_Fiscal          = P.Id_Classificacao_Fiscal "),
                                  QStringLiteral("    AND P.Sequencial_Produto                = NS.Sequencial_Produto "),
                                  QStringLiteral("    AND NS.SEQUENCIAL_NOTA_SAIDA            = :SEQ_NOTA ")});
        q->ParamByName(QStringLiteral("SEQ_NOTA"))->SetValue(bruto("SEQUENCIAL_NOTA_SAIDA"));
        q->Open();
        static const int colunas[] = {97, 113, 129, 145};
        int n = 0;
        // Fills four columns, then the next row, up to eight entries. The sixth has n = 5, which
        // gives row linha + 1 and column 113.
        for (q->First(); !q->Eof() && n < 8; q->Next(), ++n)
            rd_.Imp(linha + n / 4, colunas[n % 4], q->FieldByName(QStringLiteral("Codigo_Classificacao"))->AsString()
                                                      + QStringLiteral("-")
                                                      + q->FieldByName(QStringLiteral("Classificacao_Fiscal"))->AsString());
    }

    plugin::PrintForm& forma_;
    const FormaLisbarro& f_;
    TRDprint& rd_;
    db::Query& notas_;
    db::Query& itens_;
    // Set in nota() before the body; the body uses it to leave out the ICMS rate and nota() to
    // choose the closing block.
    bool suframa_ = false;
};

} // namespace

// Resolves the calling form from formVariable and prints all its selected invoices before
// returning. The layout is held by reference and is not changed.
void ImprimeNotaLisbarro(void* formVariable, const FormaLisbarro& forma)
{
    NotaLisbarro(FormaChamadora(formVariable, kNotaFaturada), forma).imprime();
}

} // namespace talvo::layouts
