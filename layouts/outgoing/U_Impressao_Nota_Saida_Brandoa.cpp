/*
 * Prints the invoices of the calling form's query on a fixed grid of lines and columns, one print
 * job per invoice, and marks them as printed in the database. The item block is laid out twice by
 * the same code: a silent pass counts the sheets, then a second pass prints with that count known.
 * Current line, rows on the sheet and running total are members, which the layout resets at the
 * start of a pass. The first header goes out before both passes, and the totals, tax summary and
 * classification legend close the last sheet.
 */
#include "layouts/outgoing/U_Impressao_Nota_Saida_Brandoa.h"

#include "layouts/outgoing/NotaSaidaFrame.h"

#include "frame/U_Rotinas.h"
#include "frame/U_Utilitarios.h"
#include "platform/db/Query.h"
#include "platform/format/Numbers.h"
#include "platform/plugin/PrintForm.h"
#include "platform/ui/Dialogs.h"

#include <limits>

namespace talvo::layouts {

using namespace textprint;

namespace {

const QString kValor = QStringLiteral("###,###,##0.00");
const QString kAutorizacao = QStringLiteral("EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32");
constexpr int kLinhasFolha = 17;

// Carries the state of one print run. The report and the queries are references to components of
// the calling form, so the form must outlive this object, and changes made to a query's text or
// parameters stay on the form.
class NotaBrandoa {
public:
    explicit NotaBrandoa(plugin::PrintForm& forma)
        : forma_(forma)
        , rd_(Componente(forma, QStringLiteral("RDprint")))
        , notas_(Consulta(forma, QStringLiteral("Q_Imprime_Nota")))
        , itens_(Consulta(forma, QStringLiteral("Q_Item_Nota")))
    {
    }

    void imprime()
    {
        // A dialog that is not confirmed ends the run before the invoices are opened, so nothing
        // is printed or updated.
        if (!DialogoImpressora(forma_, QStringLiteral("PrintDialog1")).Execute())
            return;
        // 66 lines at six per inch fill an 11-inch sheet; 160 columns at 20 characters per inch
        // take 8 inches.
        rd_.TamanhoQteLinhas = 66;
        rd_.TamanhoQteColunas = 160;
        rd_.TamanhoQteLPP = Seis;
        rd_.FonteTamanhoPadrao = S20cpp;
        rd_.UsaGerenciadorImpr = true;
        AbreNotas(forma_, Canal::Tabela);
        // The loop ends only because nota() moves notas_ to the next row itself.
        while (!notas_.Eof())
            ImprimeDocumento(rd_, [this] { nota(); });
        notas_.Close();
    }

private:
    QString texto(const char* campo) const { return notas_.FieldByName(QString::fromLatin1(campo))->AsString(); }
    double valor(const char* campo) const { return notas_.FieldByName(QString::fromLatin1(campo))->AsFloat(); }
    // Hands the value on as it is, for binding to another query's parameter without a detour
    // through text or double.
    QVariant bruto(const char* campo) const { return notas_.FieldByName(QString::fromLatin1(campo))->Value(); }
    QString item(const char* campo) const { return itens_.FieldByName(QString::fromLatin1(campo))->AsString(); }
    double itemValor(const char* campo) const { return itens_.FieldByName(QString::fromLatin1(campo))->AsFloat(); }
    // Reads the number back from the form field, so nota() has to set that field before the header
    // or the stub is printed.
    double numero() const { return forma_.field(QStringLiteral("numero_nota_inicial")).toDouble(); }

    // The item block runs twice: first without printing, to count the sheets its breaks
    // make, then for real with that count on the sheet lines.
    void imp(int linha, int coluna, const QString& t, TFonte estilo = {})
    {
        // Whatever corpo() can reach must print through here: a direct rd_ call would put its text
        // on paper in the counting pass too.
        if (!contando_)
            rd_.ImpF(linha, coluna, t, estilo);
    }

    // Prints one invoice from the current row of notas_. The number is stored first because the
    // header reads it, the counting pass comes before the printing pass, and the closing block
    // follows the last item row. The row must stay current until atualiza() has taken its keys
    // from it.
    void nota()
    {
        rd_.Abrir();
        forma_.setField(QStringLiteral("numero_nota_inicial"), valor("nota_saida"));
        cabecalho(false);
        // Printed here and not in cabecalho(), so the seal number appears on the first sheet and
        // is not repeated on continuation sheets.
        if (UtilizaSeloFiscal(forma_))
            rd_.Imp(16, 10, QStringLiteral("ESTA NF ACOMPANHA SELO FISCAL N. ") + texto("SELO_FISCAL"));
        itens_.Close();
        // Q_Item_Nota runs with the text of Q_Item_Nota_Frig; the text is replaced while the query
        // is closed, and the invoice key is bound afterwards.
        itens_.SQL().setLines(Consulta(forma_, QStringLiteral("Q_Item_Nota_Frig")).SQL().lines());
        itens_.ParamByName(QStringLiteral("sequencial_nota_saida"))->SetValue(bruto("sequencial_nota_saida"));
        itens_.Open();
        contando_ = true;
        // The sheet count is still unknown, so the break allowance is set too high to run out
        // during the counting pass.
        folhas_ = std::numeric_limits<int>::max();
        corpo();
        // Breaks plus the last sheet. With 40 plain product rows of positive value, breaks fall
        // before rows 18 and 34 (17 rows, then 16), so folha_ ends at 2 and folhas_ becomes 3.
        folhas_ = folha_ + 1;
        contando_ = false;
        corpo();
        fechamento();
        // Both keys come from the current row of notas_, so the update has to run before Next().
        atualiza();
        notas_.Next();
        rd_.Fechar();
    }

    // Runs once from nota() for the first sheet and again from quebra() for a continuation, where
    // the issue date sits two columns further right. It prints through imp(), so headers of breaks
    // met while counting stay off the paper.
    void cabecalho(bool continuacao)
    {
        imp(3, 103, QStringLiteral("XX"), comp12);
        imp(3, 144, Mascara(QStringLiteral("000000"), numero()), expandido);
        imp(8, 1, texto("DESCRICAO_NATUREZA_OPERACAO").left(40), comp17);
        imp(8, 56, Cfop(texto("CODIGO_NATUREZA_OPERACAO")));
        const bool estrangeiro = texto("tipo_pessoa") == u"E";
        imp(11, 1, texto("NOME_CLIENTE"));
        imp(11, 104, estrangeiro ? QStringLiteral("00.000.000/0000-00")
                                 : DocumentoCliente(texto("tipo_pessoa"), texto("CGC_CLIENTE")));
        imp(11, continuacao ? 148 : 146, texto("DATA_EMISSAO"));
        imp(13, 1, texto("ENDERECO_CLIENTE"));
        imp(13, 80, texto("BAIRRO_CLIENTE"));
        imp(13, 124, texto("CEP_CLIENTE"));
        imp(13, 146, texto("DATA_SAIDA"));
        imp(15, 1, texto("CIDADE_CLIENTE"));
        imp(15, 66, texto("FONE_CLIENTE"));
        imp(15, 97, texto("UF_CLIENTE"));
        imp(15, 106, estrangeiro ? QStringLiteral("ISENTO") : texto("INSCRICAO_ESTADUAL_CLIENTE"));
    }

    // Lays out the item rows and is run twice per invoice. It resets the layout state it depends
    // on, so both passes break at the same rows; a counter added later needs its reset here as
    // well.
    void corpo()
    {
        // Counts query rows only. observacao() raises the figure further for the lines a note
        // splits into, so a long note can cause a break even when the query has few rows.
        contagem_ = 0;
        for (itens_.First(); !itens_.Eof(); itens_.Next())
            ++contagem_;
        // In the printing pass this is one more than the number of breaks found, so it is still 1
        // after the last break.
        ejecoes_ = folhas_;
        folha_ = 0;
        linha_ = 18;
        transporte_ = false;
        naFolha_ = 0;
        total_ = 0;
        transportado_ = 0;
        for (itens_.First(); !itens_.Eof(); itens_.Next()) {
            quebra();
            // Three kinds of row: a product, a free note, or a plain description with an optional
            // amount. A note counts its own lines inside observacao(), so naFolha_ is not raised
            // for it here.
            if (!itens_.FieldByName(QStringLiteral("codigo_produto"))->IsNull()) {
                produto();
                ++naFolha_;
            } else if (!itens_.FieldByName(QStringLiteral("observacao_corpo"))->IsNull()) {
                observacao(item("observacao_corpo"));
            } else {
                imp(linha_, 14, item("DESCRICAO").left(40));
                if (itemValor("TOTAL_ITEM") > 0)
                    imp(linha_, 126, Mascara(kValor, itemValor("TOTAL_ITEM"), 10));
                ++naFolha_;
            }
            // Added after the row is printed, so a break before the next row carries exactly the
            // rows above it: 17 rows of 100 carry 1700.
            total_ += itemValor("TOTAL_ITEM");
        }
    }

    void produto()
    {
        // Goods in KG show the net weight in the quantity column and get the quantity appended to
        // the description; other units show the quantity there, left blank when it is zero.
        const bool kg = item("CODIGO_UNIDADE_MEDIDA") == u"KG";
        const QString quantidade = format::FormatFloat(QStringLiteral("00#.###"), itemValor("QUANTIDADE"));
        imp(linha_, 2, Mascara(QStringLiteral("#######"), itemValor("CODIGO_PRODUTO"), 7));
        imp(linha_, 14, item("DESCRICAO").left(40) + (kg ? QStringLiteral(" - ") + quantidade : QString()));
        imp(linha_, 70, item("CODIGO_CLASSIFICACAO").left(4));
        imp(linha_, 77, item("CODIGO_SITUACAO_TRIBUTARIA"));
        imp(linha_, 85, item("CODIGO_UNIDADE_MEDIDA").left(3));
        if (kg)
            imp(linha_, 91, Mascara(QStringLiteral("#,###,###.000"), itemValor("PESO_LIQUIDO"), 12));
        else if (itemValor("QUANTIDADE") != 0)
            imp(linha_, 94, RetRec(quantidade, 7));
        imp(linha_, 106, Mascara(QStringLiteral("###,###,##0.0000"), itemValor("VALOR_UNITARIO"), 10));
        imp(linha_, 126, Mascara(kValor, itemValor("TOTAL_ITEM"), 10));
        imp(linha_, 140, Mascara(QStringLiteral("#0.0"), itemValor("ALIQUOTA_ICMS")));
    }

    // Before every row: a full sheet is closed with the amount carried and its starred
    // totals, the next one opens with the amount brought over.
    void quebra()
    {
        // transportado_ becomes 1 once a brought-over line has been printed, which lowers the
        // limit from 17 to 16 rows because that line uses up one of the sheet's lines.
        if (naFolha_ >= kLinhasFolha - transportado_ && contagem_ > kLinhasFolha) {
            transporte_ = true;
            ++linha_;
            imp(linha_, 28, QStringLiteral("A TRANSPORTAR....    ") + format::FormatFloat(QStringLiteral("##,###,##0.00"), total_));
            if (ejecoes_ != 0) {
                // Raised before the closing lines are printed, so they show the number of the
                // sheet being closed, counted from 1.
                ++folha_;
                folhaTransportada();
                // Novapagina() acts on the report directly and bypasses imp(), so it needs its own
                // test for the counting pass.
                if (!contando_)
                    rd_.Novapagina();
                cabecalho(true);
                linha_ = 18;
                --ejecoes_;
                naFolha_ = 0;
            }
        }
        ++linha_;
        if (transporte_ && total_ > 0) {
            imp(linha_, 10, QStringLiteral("DE TRANSPORTE .....  ") + format::FormatFloat(kValor, total_));
            transportado_ = 1;
            transporte_ = false;
            ++linha_;
        }
    }

    // Splits a note at its carriage returns and drops line feeds. A closed piece takes its own
    // line, with its own break check, so a note may run over to the next sheet; an empty piece
    // leaves a blank line.
    void observacao(const QString& t)
    {
        // corpo() has already advanced for this row and quebra() advances again for the first
        // piece, so one step is taken back to avoid a gap.
        --linha_;
        QString pedaco;
        for (QChar c : t) {
            if (c == u'\n')
                continue;
            if (c != u'\r') {
                pedaco += c;
                continue;
            }
            quebra();
            ++naFolha_;
            ++contagem_;
            if (!pedaco.isEmpty())
                imp(linha_, 1, pedaco);
            pedaco.clear();
        }
        // Text after the last carriage return is still pending here: for A, return, B, the loop
        // prints A and this prints B.
        if (!pedaco.isEmpty()) {
            ++naFolha_;
            ++linha_;
            imp(linha_, 1, pedaco);
        }
    }

    QString folhaDeFolhas(int folha) const
    {
        return QStringLiteral("Folha ") + Mascara(QStringLiteral("00"), folha) + QStringLiteral(" / ")
            + Mascara(QStringLiteral("00"), folhas_);
    }

    // Closes a sheet that is not the last. Stars go into the boxes where fechamento() prints
    // totals, carrier and volumes, so the real figures appear on the final sheet only. The
    // positions follow those in fechamento() and need to be moved together with them.
    void folhaTransportada()
    {
        imp(39, 12, kAutorizacao);
        const QString s6 = QStringLiteral("******");
        for (int linha : {42, 44})
            for (int coluna : {12, 44, 80, 110, 138})
                imp(linha, coluna, s6);
        const QString s16 = QStringLiteral("****************"), s8 = QStringLiteral("********");
        imp(47, 2, s16);
        imp(47, 94, QStringLiteral("**"));
        imp(47, 102, s8);
        imp(47, 128, s8);
        imp(49, 2, s16);
        imp(49, 82, s16);
        imp(49, 120, QStringLiteral("***"));
        imp(49, 128, QStringLiteral("*********"));
        imp(51, 5, QStringLiteral("***"));
        imp(51, 20, QStringLiteral("*****"));
        imp(51, 116, QStringLiteral("*******"));
        imp(51, 142, QStringLiteral("*******"));
        imp(59, 2, folhaDeFolhas(folha_) + QStringLiteral(" - Continua..."));
        canhoto();
    }

    void canhoto()
    {
        imp(63, 40, (QStringLiteral("Cliente: ") + texto("NOME_CLIENTE")).left(60));
        imp(63, 105, QStringLiteral("Valor Total: ") + Mascara(kValor, valor("valor_total")));
        imp(63, 144, Mascara(QStringLiteral("000000"), numero()), expandido);
    }

    // A single dot is printed as it stands. Otherwise person type J is formatted as a CNPJ and F
    // as a CPF, and other types print the stored text.
    QString documentoTransportadora() const
    {
        const QString cgc = texto("cgc_transportadora");
        if (cgc == u".")
            return cgc;
        if (texto("tipo_pessoa_transp") == u"J")
            return frame::FormataCNPJ(cgc);
        if (texto("tipo_pessoa_transp") == u"F")
            return frame::FormataCPF(cgc);
        return cgc;
    }

    // Fills the lower part of the last sheet. It runs after the printing pass, when contando_ is
    // false and folhas_ is final, which is why it can write to rd_ directly.
    void fechamento()
    {
        int linha = 37;
        db::Query& observacao = Consulta(forma_, QStringLiteral("Q_Observacao"));
        observacao.Close();
        observacao.SQL().setLines(Consulta(forma_, QStringLiteral("Q_Observacao_MetodoC")).SQL().lines());
        observacao.ParamByName(QStringLiteral("sequencial_nota_saida"))->SetValue(bruto("sequencial_nota_saida"));
        observacao.Open();
        // The notes are printed only when the ICMS base differs from the product total.
        if (valor("total_produtos") != valor("BASE_ICMS"))
            for (observacao.First(); !observacao.Eof(); observacao.Next())
                ImprimeEmPedacos(rd_, observacao.FieldByName(QStringLiteral("OBSERVACAO"))->AsString(), linha, 1, 152, 3);
        if (folhas_ > 1)
            rd_.Imp(39, 12, kAutorizacao);
        // The freight type is taken from itens_ after corpo() has run through it, so that query
        // must remain open until here.
        ReabreParametrosEFrete(forma_, bruto("sequencial_nota_saida"), item("tipo_frete"));
        db::Query& parametros = Consulta(forma_, QStringLiteral("Q_Parametros"));

        const auto montante = [this](const char* campo) { return Mascara(kValor, valor(campo)); };
        const QString zero = QStringLiteral("0,00");
        rd_.Imp(42, 12, montante("BASE_ICMS"));
        rd_.Imp(42, 44, montante("IMPOSTO_ICMS"));
        rd_.Imp(42, 80, zero);
        rd_.Imp(42, 110, zero);
        rd_.Imp(42, 138, montante("total_produtos"));
        rd_.Imp(44, 12, FreteEmBranco(forma_) ? zero : montante("frete"));
        rd_.Imp(44, 44, zero);
        rd_.Imp(44, 80, montante("despesas_acessorias"));
        rd_.Imp(44, 110, montante("VALOR_TOTAL_IPI"));
        rd_.Imp(44, 138, montante("valor_total"));
        rd_.Imp(47, 1, texto("razao_social_transportadora"));
        rd_.Imp(47, 94, texto("tipo_frete"));
        rd_.ImpF(47, 102, texto("PLACA_VEICULO"), comp12);
        rd_.Imp(47, 128, documentoTransportadora());
        rd_.Imp(49, 1, texto("endereco_transportadora"));
        rd_.Imp(49, 82, texto("cidade_transportadora"));
        rd_.Imp(49, 120, texto("uf_transportadora"));
        rd_.Imp(49, 128, texto("inscricao_estadual_transp"));
        if (valor("quantidade_volumes") != 0)
            rd_.Imp(51, 5, texto("quantidade_volumes"));
        rd_.Imp(51, 20, texto("especie_volumes"));
        rd_.Imp(51, 54, texto("marca"));
        rd_.Imp(51, 116, Mascara(QStringLiteral("###.00"), valor("peso_bruto")));
        rd_.Imp(51, 142, Mascara(QStringLiteral("###.00"), valor("peso_liquido")));
        rd_.Imp(52, 30, QStringLiteral("Pedido No. - ") + texto("Numero_Pedido"));

        // An empty state selects the export block, unlike the header, which tests the person type.
        // With a state present, the ICMS summary is printed only if PERCENTUAL_BASE is zero.
        if (texto("UF_CLIENTE").isEmpty()) {
            linha = 54;
            estrangeiro();
            linha = 58;
        } else if (parametros.FieldByName(QStringLiteral("PERCENTUAL_BASE"))->AsFloat() == 0) {
            rd_.Imp(54, 1, QStringLiteral("Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota"));
            linha = 54;
            db::Query& resumo = Consulta(forma_, QStringLiteral("Q_Resumo"));
            resumo.Close();
            resumo.ParamByName(QStringLiteral("Sequencial_nota_saida"))->SetValue(bruto("sequencial_nota_saida"));
            resumo.Open();
            const auto campo = [&resumo](const char* nome) { return resumo.FieldByName(QString::fromLatin1(nome)); };
            for (resumo.First(); !resumo.Eof(); resumo.Next()) {
                ++linha;
                rd_.Imp(linha, 1, frame::PreencheEsquerda(campo("CODIGO_NATUREZA_OPERACAO")->AsString(), 7));
                rd_.Imp(linha, 10, Mascara(QStringLiteral("#,###,##0.00"), campo("BASE_CALCULO")->AsFloat(), 12));
                rd_.Imp(linha, 23, frame::PreencheDireita(campo("OBSERVACAO")->AsString(), 22));
                rd_.Imp(linha, 48, Mascara(QStringLiteral("#,###,##0.00"), campo("IMPOSTO_DEBITADO")->AsFloat(), 12));
                rd_.Imp(linha, 65, Mascara(QStringLiteral("##0.00"), campo("Aliquota")->AsFloat()));
            }
        }
        if (folhas_ > 1)
            rd_.Imp(linha, 2, folhaDeFolhas(folhas_));
        legenda(linha + 1);
        canhoto();
    }

    // A foreign customer: the order's export contract and its note instead of the tax summary.
    void estrangeiro()
    {
        auto contrato = ConsultaPropria({QStringLiteral("SELECT /*PRG#7592*/ TALVO_PCP.NUMERO_CONTRATO(N.SEQUENCIAL_NOTA_SAIDA) NUMERO_CONTRATO "),
                                         QStringLiteral("  FROM TALVO_MAT.NOTA_SAIDA N"),
                                         QStringLiteral(" WHERE N.SEQUENCIAL_NOTA_SAIDA =:seq_nota_saida")});
        contrato->ParamByName(QStringLiteral("seq_nota_saida"))->SetValue(bruto("sequencial_nota_saida"));
        contrato->Open();
        rd_.Imp(52, 60, contrato->FieldByName(QStringLiteral("Numero_Contrato"))->AsString());
        auto pedido = ConsultaPropria({QStringLiteral(" select /*PRG#7592*/ REPLACE(observacao_nota,CHR(13),'') observacao from talvo_ven.pedido "),
                                       QStringLiteral("  where sequencial_pedido = :sequencial ")});
        pedido->ParamByName(QStringLiteral("sequencial"))->SetValue(bruto("sequencial_pedido"));
        pedido->Open();
        // With no order found, the contract number is the only export text printed.
        if (pedido->Eof())
            return;
        const QString t = frame::JuntaLinhas(frame::RemoveAcentos(pedido->FieldByName(QStringLiteral("observacao"))->AsString()));
        for (int i = 0; i < 5 && (i == 0 || t.size() > 79 * i); ++i)
            rd_.Imp(54 + i, 1, t.mid(79 * i, 79));
    }

    // Lists the distinct classification codes of the invoice's products, four to a line and eight
    // at most. Six codes put four on the given line and two on the next, at columns 1 and 18.
    void legenda(int linha)
    {
        auto q = ConsultaPropria({QStringLiteral(" SELECT /*PRG#7592*/ DISTINCT CF.Codigo_Classificacao Codigo_Classificacao, "),
                                  QStringLiteral("        CF.CODIGO_NCM Classificacao_Fiscal "),
                                  QStringLiteral("   FROM Talvo_Fis.Classificacao_Fiscal CF, "),
                                  QStringLiteral("        TALVO_VEN.PRODUTO P, "),
                                  QStringLiteral("        TALVO_VEN.ITEM_SAIDA_PRODUTO NS "),
                                  QStringLiteral("  WHERE CF.Id_Classificacao_Fiscal          = P.Id_Classificacao_Fiscal "),
                                  QStringLiteral("    AND P.Sequencial_Produto                = NS.Sequencial_Produto "),
                                  QStringLiteral("    AND NS.SEQUENCIAL_NOTA_SAIDA            = :SEQ_NOTA ")});
        q->ParamByName(QStringLiteral("SEQ_NOTA"))->SetValue(bruto("sequencial_nota_saida"));
        q->Open();
        static const int colunas[] = {1, 18, 34, 50, 1, 18, 34, 50};
        int k = 0;
        for (q->First(); !q->Eof() && k < 8; q->Next(), ++k) {
            if (k == 4)
                ++linha;
            rd_.Imp(linha, colunas[k], q->FieldByName(QStringLiteral("Codigo_Classificacao"))->AsString() + u'-'
                                           + q->FieldByName(QStringLiteral("Classificacao_Fiscal"))->AsString());
        }
    }

    // Marks the invoice as printed and stamps its order. The series comes from the company's
    // parameters when the company controls its numbering, otherwise it is "1". There is no test
    // for an earlier printing, so a reprint stamps the order's print date again.
    void atualiza()
    {
        auto serie = ConsultaPropria({QStringLiteral("select /*PRG#7592*/ controla_numeracao_nota, serie from talvo_ven.parametros "),
                                      QStringLiteral(" where codigo_empresa = :empresa ")});
        serie->ParamByName(QStringLiteral("empresa"))->SetValue(bruto("codigo_empresa"));
        serie->Open();
        const bool controla = serie->FieldByName(QStringLiteral("controla_numeracao_nota"))->AsFloat() != 0;
        // Both updates and the commit travel in one block, so they become permanent together,
        // before nota() closes the print job.
        auto bloco = ConsultaPropria({QStringLiteral(" BEGIN "), QStringLiteral(" UPDATE /*PRG#7592*/ TALVO_MAT.NOTA_SAIDA "),
                                      QStringLiteral("    SET SITUACAO = 'I', "), QStringLiteral("        SERIE    = :serie  "),
                                      QStringLiteral("  WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida; "),
                                      QStringLiteral(" UPDATE /*PRG#7592*/ TALVO_VEN.PEDIDO "),
                                      QStringLiteral("    SET DATA_IMPRESSAO_NOTA = SYSDATE "),
                                      QStringLiteral("  WHERE SEQUENCIAL_PEDIDO = :sequencial_pedido; "), QStringLiteral(" COMMIT; "),
                                      QStringLiteral(" END; ")});
        bloco->ParamByName(QStringLiteral("serie"))
            ->SetAsString(controla ? serie->FieldByName(QStringLiteral("serie"))->AsString() : QStringLiteral("1"));
        bloco->ParamByName(QStringLiteral("sequencial_nota_saida"))->SetValue(bruto("sequencial_nota_saida"));
        bloco->ParamByName(QStringLiteral("sequencial_pedido"))->SetValue(bruto("sequencial_pedido"));
        bloco->ExecSQL();
    }

    plugin::PrintForm& forma_;
    TRDprint& rd_;
    db::Query& notas_;
    db::Query& itens_;
    // True only during the first corpo() pass; imp() and the page feed in quebra() are silent
    // while it is set.
    bool contando_ = false;
    // folhas_ is the sheet total, folha_ the sheets closed so far, ejecoes_ the breaks still
    // allowed, naFolha_ the rows on the current sheet and contagem_ the rows expected in total.
    int folhas_ = 1, folha_ = 0, ejecoes_ = 0, linha_ = 18, naFolha_ = 0, contagem_ = 0, transportado_ = 0;
    bool transporte_ = false;
    double total_ = 0;
};

} // namespace

// The printing object is a temporary that lives until imprime() returns, so no layout state
// survives from one call to the next.
void ImprimeNotaSaidaBrandoa(void* formVariable)
{
    NotaBrandoa(FormaChamadora(formVariable, kNotaFaturada)).imprime();
}

} // namespace talvo::layouts
