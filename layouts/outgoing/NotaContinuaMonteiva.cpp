/*
 * Prints the selected outgoing invoices on continuous forms, one print job per invoice, with the
 * positions taken from a FormularioContinuo. The entry function at the end checks the calling
 * form, looks up the company of the window's current invoice, and either hands the run to another
 * layout or starts NotaContinua. For each invoice the class settles the form number, prints
 * header, titles and body, and then fills the fixed cells of the last page. The body moves a
 * shared line position, row counter and running total, which decide when a page is carried. The
 * invoice is updated after printing and before its job closes, so a failed update takes the pages
 * with it.
 */
#include "layouts/outgoing/NotaContinuaMonteiva.h"

#include "layouts/outgoing/NotaSaidaFrame.h"
#include "layouts/outgoing/U_Impressao_Nota_Saida_Monteiva_Casteno.h"
#include "layouts/outgoing/U_Impressao_Nota_Saida_Monteiva_Morvale.h"

#include "frame/Extenso.h"
#include "frame/U_DataModule_Library.h"
#include "frame/U_Rotinas.h"
#include "frame/U_RotinasBanco.h"
#include "frame/U_Utilitarios.h"
#include "platform/db/Query.h"
#include "platform/format/Numbers.h"
#include "platform/plugin/PrintForm.h"
#include "platform/ui/Guard.h"

#include <optional>

namespace talvo::layouts {

using namespace textprint;

namespace {

// A '#' prints nothing where the number has no digit, so the columns line up through the width
// given to Mascara, not through the mask.
const QString kValor = QStringLiteral("###,###,##0.00");
const QString kMontante = QStringLiteral("#,###,##0.00");
const QString kTransporte = QStringLiteral("##,###,##0.00");

// Lives for one run. It works directly on the calling form's queries and printer, so what it
// opens, moves or closes there changes for the window too.
class NotaContinua {
public:
    // The lookups raise an error for a component the form lacks, so such a form stops here, before
    // any page or number exists.
    NotaContinua(plugin::PrintForm& forma, const FormularioContinuo& formulario, QString uf)
        : forma_(forma)
        , f_(formulario)
        , uf_(std::move(uf))
        , rd_(Componente(forma, QStringLiteral("RDprint")))
        , notas_(Consulta(forma, QStringLiteral("Q_Imprime_Nota")))
        , itens_(Consulta(forma, QStringLiteral("Q_Item_Nota")))
    {
    }

    void imprime()
    {
        // The page geometry is set once, ahead of the first Abrir, and serves all the jobs of the
        // run: 88 lines of 165 columns.
        rd_.TamanhoQteLinhas = 88;
        rd_.TamanhoQteColunas = 165;
        rd_.TamanhoQteLPP = Oito;
        rd_.FonteTamanhoPadrao = S20cpp;
        rd_.UsaGerenciadorImpr = true;
        AbreNotas(forma_, Canal::Tabela);
        // nota() itself advances notas_, so a path through it that returned without calling Next
        // would print the same invoice again without end. An error leaves the loop through
        // ImprimeDocumento, and the invoices after it are not printed.
        while (!notas_.Eof())
            ImprimeDocumento(rd_, [this] { nota(); });
        notas_.Close();
    }

private:
    QString texto(const char* campo) const { return notas_.FieldByName(QString::fromLatin1(campo))->AsString(); }
    double valor(const char* campo) const { return notas_.FieldByName(QString::fromLatin1(campo))->AsFloat(); }
    // Keeps the value as a variant, without turning it into text or a number, for handing on as a
    // query parameter.
    QVariant bruto(const char* campo) const { return notas_.FieldByName(QString::fromLatin1(campo))->Value(); }
    db::Field* item(const char* campo) const { return itens_.FieldByName(QString::fromLatin1(campo)); }
    // Read from the form's field on each call, not kept in a member, so a number stored there by
    // nota() shows up at once in the header, the titles and the stub.
    double numero() const { return forma_.field(QStringLiteral("numero_nota_inicial")).toDouble(); }
    QString numeroImpresso() const { return Mascara(QStringLiteral("000000"), numero()); }
    QString montante(const char* campo) const { return format::FormatFloat(kValor, valor(campo)); }

    // Prints the current invoice as a job of its own and moves on to the next. The steps depend on
    // each other: the number must be settled before the header prints it, suframa_ before the body
    // reads it, and the body's queries must be open before the last page uses them.
    void nota()
    {
        rd_.Abrir(true);
        // A cancelled set-up ends the run before anything is numbered or written.
        if (!rd_.Setup())
            ui::Abort();
        // A preview skips the update further down, so printing from the preview window would put
        // out an invoice whose number was not recorded. The button is therefore active only
        // outside a preview.
        rd_.OpcoesPreview.BotaoImprimir = rd_.OpcoesPreview.Preview ? Inativo : Ativo;
        // The number drawn here stays locked until this invoice's update commits it.
        std::optional<NumeroFormulario> sorteio;
        // With controla_formulario at 0 a number is drawn for the invoice's company. Otherwise the
        // number already in the window's field is used and stepped by one after the invoice. The
        // sorteio object lives until nota() ends, or until an error unwinds it.
        if (forma_.field(QStringLiteral("controla_formulario")).toDouble() == 0) {
            sorteio.emplace(frame::Data_Base());
            forma_.setField(QStringLiteral("numero_nota_inicial"), sorteio->proximo(bruto("Codigo_Empresa")));
        }
        cabecalho();
        // Needs the validation flag, a registration, and an issue date no later than the expiry;
        // an invoice issued on the expiry day itself still counts. When true, the item rates, the
        // tax summary and the price list are left out and the registration line prints.
        suframa_ = valor("VALIDA_SUFRAMA") != 0 && !notas_.FieldByName(QStringLiteral("SUFRAMA"))->IsNull()
            && notas_.FieldByName(QStringLiteral("DATA_EMISSAO"))->AsDateTime()
                <= notas_.FieldByName(QStringLiteral("DATA_VALIDADE_SUFRAMA"))->AsDateTime();
        extenso();
        if (f_.titulos == FormularioContinuo::Titulos::UmaColuna)
            titulosUmaColuna();
        else
            titulosDuasColunas();
        corpo();
        ultimaPagina();
        // Neither a preview nor a reprint ('I') records or uses up a number. The update runs
        // before Fechar, so that if it fails the guard still finds the pages in the job and can
        // drop them, and before Next, while notas_ still stands on this invoice.
        if (!rd_.OpcoesPreview.Preview && texto("SITUACAO") != u"I") {
            AtualizaNotaC(forma_, numero());
            // An invoice printed as 1000 leaves 1001 in the window's field for the one that
            // follows.
            if (forma_.field(QStringLiteral("controla_formulario")).toDouble() > 0)
                forma_.setField(QStringLiteral("numero_nota_inicial"), numero() + 1);
        }
        notas_.Next();
        rd_.Fechar();
    }

    // Every page: the form's header; the body starts again below it.
    void cabecalho()
    {
        // The cells are pairs of line and column, so c[8], c[9] place the operation code. A new
        // cell has to be added as a pair, or those after it shift.
        const auto& c = f_.cab;
        // A foreign customer prints a fixed all-zero tax number and "ISENTO" in place of the
        // stored tax number and state registration.
        const bool estrangeiro = texto("tipo_pessoa") == u"E";
        rd_.Imp(c[0], c[1], QStringLiteral("XX"));
        rd_.ImpF(c[2], c[3], numeroImpresso(), expandido);
        rd_.ImpF(c[4], c[5], numeroImpresso(), expandido);
        rd_.ImpF(c[6], c[7], texto("DESCRICAO_NATUREZA_OPERACAO").left(40), f_.naturezaComp20 ? comp20 : comp17);
        rd_.Imp(c[8], c[9], Cfop(texto("CODIGO_NATUREZA_OPERACAO")));
        rd_.Imp(c[10], c[11], texto("NOME_CLIENTE"));
        rd_.Imp(c[12], c[13], estrangeiro ? QStringLiteral("00.000.000/0000-00")
                                          : DocumentoCliente(texto("tipo_pessoa"), texto("CGC_CLIENTE")));
        rd_.Imp(c[14], c[15], texto("DATA_EMISSAO"));
        rd_.Imp(c[16], c[17], texto("ENDERECO_CLIENTE"));
        rd_.Imp(c[18], c[19], texto("BAIRRO_CLIENTE"));
        rd_.Imp(c[20], c[21], texto("CEP_CLIENTE"));
        rd_.Imp(c[22], c[23], texto("DATA_SAIDA"));
        rd_.Imp(c[24], c[25], texto("CIDADE_CLIENTE"));
        rd_.Imp(c[26], c[27], texto("FONE_CLIENTE"));
        rd_.Imp(c[28], c[29], texto("UF_CLIENTE"));
        rd_.Imp(c[30], c[31], estrangeiro ? QStringLiteral("ISENTO") : texto("INSCRICAO_ESTADUAL_CLIENTE"));
        rd_.Imp(c[32], c[33], texto("HORA_SAIDA"));
        // The body raises linha_ before it prints, so this is the line above the first body row.
        // transportado_ is left alone here because it must survive the page change.
        linha_ = f_.linhaCabecalho;
        linhasCorpo_ = 0;
    }

    // A carried page: its totals, carrier and volumes cells filled with asterisks.
    void asteriscos()
    {
        const QString a = QStringLiteral("********");
        const auto& l = f_.mascaraLinhas;
        for (int c : f_.mascara1)
            rd_.Imp(l[0], c, a);
        for (int c : f_.mascara2)
            rd_.Imp(l[1], c, a);
        // The third and fourth rows have narrow cells that take one or two asterisks, so they are
        // written cell by cell instead of in a loop.
        const auto& m3 = f_.mascara3;
        rd_.Imp(l[2], m3[0], a);
        rd_.Imp(l[2], m3[1], QStringLiteral("*"));
        rd_.Imp(l[2], m3[2], a);
        rd_.Imp(l[2], m3[3], a);
        const auto& m4 = f_.mascara4;
        rd_.Imp(l[3], m4[0], a);
        rd_.Imp(l[3], m4[1], a);
        rd_.Imp(l[3], m4[2], QStringLiteral("**"));
        rd_.Imp(l[3], m4[3], a);
        for (int c : f_.mascara5)
            rd_.Imp(l[4], c, a);
    }

    // A full page closes with the running total and goes on on the next one.
    void verificaTransporte()
    {
        // The counter already includes the row about to be printed. With a limit of 30, rows 1 to
        // 30 print normally; the 31st call finds 31 and gives that line to the carried total
        // instead.
        if (linhasCorpo_ <= f_.limiteCorpo)
            return;
        // The caller adds an item's value after printing it, so the total here covers the rows
        // already on paper and not the one waiting for the next page. The same amount opens that
        // page.
        rd_.Imp(linha_, 10, QStringLiteral("A TRANSPORTAR....") + QString(11, u' ') + format::FormatFloat(kTransporte, transportado_));
        asteriscos();
        rd_.Novapagina();
        cabecalho();
        ++linha_;
        rd_.Imp(linha_, 10, QStringLiteral("DE TRANSPORTE....") + QString(11, u' ') + format::FormatFloat(kTransporte, transportado_));
        // cabecalho() has just zeroed the counter. The two rows are the "DE TRANSPORTE" line and
        // the one the caller is about to fill, for which linha_ moves on below.
        linhasCorpo_ = 2;
        ++linha_;
    }

    // Called before a body row is printed, not after it. On return linha_ is a free line, possibly
    // on a new page, so a caller must not keep an earlier value of it.
    void novaLinha()
    {
        ++linha_;
        ++linhasCorpo_;
        verificaTransporte();
    }

    // An observation with line breaks: one body line a piece, each of which may carry the page.
    void imprimeQuebrandoLinhas(const QString& observacao)
    {
        // Works like the shared ImprimeQuebrandoLinhas, but advances through novaLinha() so that a
        // long text can cross pages. The first piece uses the line the caller has already opened.
        const QString limpo = frame::RemoveAcentos(observacao);
        if (!limpo.contains(u'\r')) {
            rd_.Imp(linha_, 11, limpo);
            return;
        }
        const QStringList pedacos = QString(limpo).remove(u'\n').split(u'\r');
        for (qsizetype i = 0; i < pedacos.size(); ++i) {
            if (i > 0) {
                // A text ending in a break takes no line for the empty piece after it.
                if (i == pedacos.size() - 1 && pedacos[i].isEmpty())
                    break;
                novaLinha();
            }
            rd_.Imp(linha_, 11, pedacos[i]);
        }
    }

    void extenso()
    {
        // A zero position means this form has no place for the amount in words.
        if (f_.extenso == 0)
            return;
        frame::TExtenso palavras;
        palavras.Value = valor("VALOR_TOTAL");
        QString resto = palavras.Text().toUpper();
        forma_.setField(QStringLiteral("extenso"), palavras.Value);
        int linha = f_.extenso;
        // The words are cut every 80 characters without regard to word ends: 200 characters take
        // three lines of 80, 80 and 40, starting one below f_.extenso. Testing the trimmed rest
        // keeps trailing blanks from taking a line.
        while (!resto.trimmed().isEmpty()) {
            ++linha;
            rd_.Imp(linha, 17, frame::RemoveAcentos(resto.left(80)));
            resto.remove(0, 80);
        }
    }

    db::Query& abreFatura()
    {
        // The query belongs to the form and stays open on return, so the caller closes it. It is
        // closed first here because the new invoice's parameter takes effect on opening.
        db::Query& fatura = Consulta(forma_, QStringLiteral("Q_Fatura"));
        fatura.Close();
        fatura.ParamByName(QStringLiteral("Sequencial_Nota_Saida"))->SetValue(bruto("sequencial_nota_saida"));
        fatura.Open();
        fatura.First();
        return fatura;
    }

    // The titles print with the numbers the invoice's update gives them; nothing is
    // renumbered before the print, so a preview leaves them as they were. A reprinted
    // invoice ('I') keeps the numbers it has.
    void titulo(db::Query& fatura, int linha, int colNumero, int colVencimento, int colValor)
    {
        const QString antigo = fatura.FieldByName(QStringLiteral("numero_titulo"))->AsString();
        rd_.Imp(linha, colNumero, texto("SITUACAO") == u"I" ? antigo : NumeroTituloRenumerado(antigo, numero()));
        rd_.Imp(linha, colVencimento, fatura.FieldByName(QStringLiteral("data_vencimento"))->AsString());
        rd_.Imp(linha, colValor, Mascara(kValor, fatura.FieldByName(QStringLiteral("valor"))->AsFloat(), 10));
    }

    void titulosUmaColuna()
    {
        db::Query& fatura = abreFatura();
        const auto& c = f_.colTitulos;
        for (int linha = f_.linhaTitulos; !fatura.Eof() && linha < f_.ultimaTitulos; fatura.Next()) {
            ++linha;
            titulo(fatura, linha, c[0], c[1], c[2]);
        }
        fatura.Close();
    }

    // Four titles in the first column, five more in the second.
    void titulosDuasColunas()
    {
        db::Query& fatura = abreFatura();
        int linha = 22, impressos = 0;
        for (; !fatura.Eof() && linha <= 26; fatura.Next()) {
            if (impressos == 4)
                linha = 22;
            if (impressos >= 4)
                titulo(fatura, linha, 60, 75, 85);
            else
                titulo(fatura, linha, 22, 34, 50);
            ++linha;
            ++impressos;
        }
        fatura.Close();
    }

    void corpo()
    {
        // Q_Item_Nota runs with the text of Q_Item_Nota_Frig. The text has to be replaced before
        // the parameter is set, and the query stays open afterwards because pauta() goes through
        // the items again.
        itens_.Close();
        itens_.SQL().setLines(Consulta(forma_, QStringLiteral("Q_Item_Nota_Frig")).SQL().lines());
        itens_.ParamByName(QStringLiteral("sequencial_nota_saida"))->SetValue(bruto("sequencial_nota_saida"));
        itens_.Open();
        linha_ = f_.linhaCabecalho;
        linhasCorpo_ = 0;
        // The running total starts over only here, once per invoice; the line and row counters
        // start over on each page.
        transportado_ = 0;
        const auto& c = f_.colItem;
        for (itens_.First(); !itens_.Eof(); itens_.Next()) {
            // Opens the row's line first, so a full page is carried before the item prints and the
            // item appears whole on the new page. A row is one of three kinds: a product with a
            // code, an observation, or a plain description.
            novaLinha();
            if (!item("CODIGO_PRODUTO")->IsNull()) {
                rd_.Imp(linha_, c[0], RetRec(format::FormatFloat(QStringLiteral("#######"), item("CODIGO_PRODUTO")->AsFloat()), 7));
                rd_.Imp(linha_, c[1], item("DESCRICAO")->AsString().left(40));
                const double quantidade = item("QUANTIDADE")->AsFloat();
                if (quantidade != 0)
                    rd_.Imp(linha_, c[2], Mascara(QStringLiteral("00#.###"), quantidade, 8));
                rd_.Imp(linha_, c[3], item("CODIGO_CLASSIFICACAO")->AsString().left(5));
                rd_.Imp(linha_, c[4], item("CODIGO_SITUACAO_TRIBUTARIA")->AsString());
                rd_.Imp(linha_, c[5], item("CODIGO_UNIDADE_MEDIDA")->AsString().left(3));
                // Without a billing unit this cell shows the net weight; with one it repeats the
                // quantity, in the quantity's own mask.
                rd_.Imp(linha_, c[6], item("CODIGO_UNIDADE_MEDIDA_FATURAM")->IsNull()
                                          ? Mascara(QStringLiteral("#####.00"), item("PESO_LIQUIDO")->AsFloat(), 10)
                                          : Mascara(QStringLiteral("00#.###"), quantidade, 8));
                rd_.Imp(linha_, c[7], Mascara(kValor, item("VALOR_UNITARIO")->AsFloat(), 10));
                rd_.Imp(linha_, c[8], Mascara(kValor, item("TOTAL_ITEM")->AsFloat(), 10));
                if (!suframa_)
                    rd_.Imp(linha_, c[9], format::FormatFloat(QStringLiteral("#0.0"), item("ALIQUOTA_ICMS")->AsFloat()));
                transportado_ += item("TOTAL_ITEM")->AsFloat();
            } else if (!item("OBSERVACAO_CORPO")->IsNull()) {
                imprimeQuebrandoLinhas(item("OBSERVACAO_CORPO")->AsString());
                // After a text of several pieces linha_ stands on the last one, so the discount
                // prints beside the end of the observation.
                if (item("DESCONTO_SUFRAMA")->AsFloat() != 0)
                    rd_.Imp(linha_, f_.colTotalTexto, Mascara(kValor, item("DESCONTO_SUFRAMA")->AsFloat(), 10));
            } else {
                rd_.Imp(linha_, f_.colTextoDescricao, item("DESCRICAO")->AsString().left(50));
                // A text row without a positive total leaves the amount cell blank.
                if (item("TOTAL_ITEM")->AsFloat() > 0)
                    rd_.Imp(linha_, f_.colTotalTexto, Mascara(kValor, item("TOTAL_ITEM")->AsFloat(), 10));
                transportado_ += item("TOTAL_ITEM")->AsFloat();
            }
        }
        const QVariant sequencial = bruto("sequencial_nota_saida");
        const QString tipoFrete = item("tipo_frete")->AsString();
        AbreObservacao(forma_, sequencial);
        db::Query& observacao = Consulta(forma_, QStringLiteral("Q_Observacao"));
        for (observacao.First(); !observacao.Eof(); observacao.Next()) {
            // The stored line breaks are joined away and the text is cut again every 143
            // characters: 300 characters take three rows of 143, 143 and 14. Each row goes through
            // novaLinha(), so an observation can also carry the page.
            QString resto = frame::JuntaLinhas(observacao.FieldByName(QStringLiteral("OBSERVACAO"))->AsString());
            while (!resto.trimmed().isEmpty()) {
                novaLinha();
                rd_.Imp(linha_, f_.colObservacao, resto.left(143));
                resto.remove(0, 143);
            }
        }
        // Must come before freteCorpo(), which reads the rate from Q_Frete, and before
        // ultimaPagina(), which reads Q_Parametros.
        ReabreParametrosEFrete(forma_, sequencial, tipoFrete);
        freteCorpo();
    }

    void freteCorpo()
    {
        const double frete = valor("FRETE");
        // Leaves before novaLinha(), so an invoice without freight, or a form that does not show
        // it, gives up no body row.
        if (f_.frete == FormularioContinuo::Frete::Nenhum || frete <= 0)
            return;
        novaLinha();
        // An empty uf_, as passed when the form does not read the state, also counts as outside MS
        // and gets the CIF sentence.
        if (f_.frete == FormularioContinuo::Frete::Cif || uf_ != u"MS") {
            rd_.Imp(linha_, 11, QStringLiteral("VENDA SOB. CLAUSULA CIF. FRETE INCLUSO NO VALOR DA MERCADORIA......FRETE R$ ")
                                    + format::FormatFloat(kMontante, frete));
            return;
        }
        // In Mato Grosso do Sul the freight carries its own ICMS, at the freight's rate.
        const double aliquota = Consulta(forma_, QStringLiteral("Q_Frete")).FieldByName(QStringLiteral("ALIQUOTA_ICMS"))->AsFloat();
        rd_.Imp(linha_, 11, QStringLiteral("Base Cálculo FRETE:"));
        rd_.Imp(linha_, 30, Mascara(kMontante, frete, 9));
        rd_.Imp(linha_, 42, QStringLiteral("Valor ICMS Frete:"));
        // The rate is a percentage: a freight of 200 at 12 gives an ICMS of 24.
        rd_.Imp(linha_, 58, Mascara(QStringLiteral("##,##0.00"), frete * aliquota / 100, 9));
        rd_.Imp(linha_, 67, QStringLiteral(" Aliq:"));
        rd_.Imp(linha_, 74, format::FormatFloat(QStringLiteral("##0.00"), aliquota));
    }

    // Writes at the form's fixed positions and does not look at linha_. It runs once, after the
    // body, so the totals, carrier and volumes cells hold real values on the last page and
    // asterisks on the carried ones.
    void ultimaPagina()
    {
        const QString zero = QStringLiteral("0,00");
        const auto& t1 = f_.colTotais1;
        rd_.Imp(f_.totais1, t1[0], montante("BASE_ICMS"));
        rd_.Imp(f_.totais1, t1[1], montante("IMPOSTO_ICMS"));
        rd_.Imp(f_.totais1, t1[2], montante("BASE_ICMS_SUBSTITUICAO"));
        rd_.Imp(f_.totais1, t1[3], montante("IMPOSTO_ICMS_SUBSTITUICAO"));
        rd_.Imp(f_.totais1, t1[4], montante("TOTAL_PRODUTOS"));
        const auto& t2 = f_.colTotais2;
        // FreteEmBranco decides whether the freight cell shows 0,00 in place of the invoice's
        // freight; the cell beside it prints 0,00 in both cases.
        rd_.Imp(f_.totais2, t2[0], FreteEmBranco(forma_) ? zero : montante("FRETE"));
        rd_.Imp(f_.totais2, t2[1], zero);
        rd_.Imp(f_.totais2, t2[2], montante("DESPESAS_ACESSORIAS"));
        rd_.Imp(f_.totais2, t2[3], montante("VALOR_TOTAL_IPI"));
        rd_.Imp(f_.totais2, t2[4], montante("VALOR_TOTAL"));
        const auto& c = f_.colTransp;
        rd_.Imp(f_.transp1, c[0], texto("RAZAO_SOCIAL_TRANSPORTADORA"));
        rd_.Imp(f_.transp1, c[1], texto("TIPO_FRETE"));
        rd_.ImpF(f_.transp1, c[2], texto("PLACA_VEICULO"), comp12);
        rd_.Imp(f_.transp1, c[3], texto("CGC_TRANSPORTADORA"));
        rd_.Imp(f_.transp2, c[4], texto("ENDERECO_TRANSPORTADORA"));
        rd_.Imp(f_.transp2, c[5], texto("CIDADE_TRANSPORTADORA"));
        rd_.Imp(f_.transp2, c[6], texto("UF_TRANSPORTADORA"));
        rd_.Imp(f_.transp2, c[7], texto("INSCRICAO_ESTADUAL_TRANSP"));
        const auto& v = f_.colVolumes;
        // A quantity of zero leaves the cell blank.
        if (valor("QUANTIDADE_VOLUMES") != 0)
            rd_.Imp(f_.volumes, v[0], texto("QUANTIDADE_VOLUMES"));
        rd_.Imp(f_.volumes, v[1], texto("ESPECIE_VOLUMES"));
        rd_.Imp(f_.volumes, v[2], texto("MARCA"));
        rd_.Imp(f_.volumes, v[3], Mascara(QStringLiteral("###.00"), valor("PESO_BRUTO"), 10));
        rd_.Imp(f_.volumes, v[4], Mascara(QStringLiteral("###.00"), valor("PESO_LIQUIDO"), 10));
        rd_.Imp(f_.pedido, f_.colPedido, QStringLiteral("Pedido No. - ") + texto("NUMERO_PEDIDO"));
        linhaSif();
        // A customer without a state gets neither the tax summary nor the price list. The summary
        // also needs PERCENTUAL_BASE to be zero.
        const bool semUf = texto("UF_CLIENTE").isEmpty();
        if (suframa_)
            rd_.Imp(f_.suframa, 3, QStringLiteral("CADASTRO SUFRAMA Nº ") + texto("SUFRAMA"));
        if (!suframa_ && !semUf
            && Consulta(forma_, QStringLiteral("Q_Parametros")).FieldByName(QStringLiteral("PERCENTUAL_BASE"))->AsFloat() == 0)
            resumo();
        if (!suframa_ && !semUf)
            pauta();
        legenda();
        motorista();
        rd_.Imp(f_.canhoto, f_.colCliente, (QStringLiteral("Cliente: ") + texto("NOME_CLIENTE")).left(60));
        rd_.Imp(f_.canhoto, f_.colValor, QStringLiteral("Valor Total: ") + montante("VALOR_TOTAL"));
        // Zero means the form has no place for the number on its stub.
        if (f_.numeroCanhoto)
            rd_.Imp(f_.numeroCanhoto, f_.colNumeroCanhoto, numeroImpresso());
    }

    // The producer's SIF line comes from the window's current invoice, so it is the same
    // for every invoice of the run.
    void linhaSif()
    {
        db::Query& lista = Consulta(forma_, QStringLiteral("Q_Nota_Fiscal"));
        db::Field* sif = lista.FieldByName(QStringLiteral("SIF"));
        // Accepts both a query without a SIF column and a row with no value in it; in either case
        // the line is left out.
        if (!sif || sif->IsNull())
            return;
        const double empresa = lista.FieldByName(QStringLiteral("CODIGO_EMPRESA"))->AsFloat();
        // Three company codes print a fixed producer name, the last of them only on forms that ask
        // for it through sifTorvena. The others print the name stored with the window's current
        // invoice.
        const QString produtor = empresa == 2        ? QStringLiteral("FRIGORIFICO GRAVELO S/A")
            : empresa == 6                           ? QStringLiteral("IND. COM. ALIM. VALMIRA LTDA")
            : empresa == 9 && f_.sifTorvena          ? QStringLiteral("TORVENA IND. COM. ALIM. LTDA.")
                                                     : lista.FieldByName(QStringLiteral("RAZAO_SOCIAL_EMPRESA"))->AsString();
        rd_.Imp(f_.sif, 3, QStringLiteral("MERCADORIA PRODUZIDA POR ") + produtor + QStringLiteral(" SIF ") + sif->AsString());
    }

    void resumo()
    {
        db::Query& resumo = Consulta(forma_, QStringLiteral("Q_Resumo"));
        resumo.Close();
        resumo.ParamByName(QStringLiteral("Sequencial_nota_saida"))->SetValue(bruto("sequencial_nota_saida"));
        resumo.Open();
        // The line is raised before each row prints, so f_.resumo is the line above the first
        // summary row.
        int linha = f_.resumo;
        const auto campo = [&resumo](const char* nome) { return resumo.FieldByName(QString::fromLatin1(nome)); };
        const auto& c = f_.colResumo;
        for (resumo.First(); !resumo.Eof(); resumo.Next()) {
            ++linha;
            rd_.Imp(linha, c[0], frame::PreencheEsquerda(campo("CODIGO_NATUREZA_OPERACAO")->AsString(), 7));
            rd_.Imp(linha, c[1], Mascara(kMontante, campo("BASE_CALCULO")->AsFloat(), 12));
            rd_.Imp(linha, c[2], frame::PreencheDireita(campo("OBSERVACAO")->AsString(), 22));
            rd_.Imp(linha, c[3], Mascara(kMontante, campo("IMPOSTO_DEBITADO")->AsFloat(), 12));
            rd_.Imp(linha, c[4], format::FormatFloat(QStringLiteral("##0.00"), campo("ALIQUOTA")->AsFloat()));
        }
        resumo.Close();
    }

    // The products priced above their price-table price, four a column under each
    // heading, three columns. Praxedo and Ruvel set the block up with its heading row on
    // its row bound, so the bound stops the first product and nothing prints there; the
    // forms have no room for it below their summary and legend, and it is kept so.
    void pauta()
    {
        auto tabela = ConsultaPropria({QStringLiteral("SELECT /*PRG#7780*/ C.tabela_pauta  "),
                                       QStringLiteral("  FROM talvo.config_talvo C")});
        tabela->Open();
        const QVariant tabelaPreco = tabela->FieldByName(QStringLiteral("tabela_pauta"))->Value();
        db::Query& verifica = Consulta(forma_, QStringLiteral("Q_VerificaPauta"));
        int linha = f_.pauta, listados = 0, coluna = 3, colunaPreco = 11;
        bool comTitulo = false;
        // Goes through the items corpo() left open, so it must run after the body and before the
        // next invoice replaces them.
        for (itens_.First(); !itens_.Eof(); itens_.Next()) {
            if (item("CODIGO_PRODUTO")->IsNull())
                continue;
            verifica.Close();
            verifica.ParamByName(QStringLiteral("Sequencial_Produto"))->SetValue(item("Sequencial_Produto")->Value());
            verifica.ParamByName(QStringLiteral("Sequencial_Tabela_Preco"))->SetValue(tabelaPreco);
            verifica.Open();
            // A product that is not in the configured price table has no price to compare and is
            // passed over, as is one sold at or above its table price.
            if (verifica.Eof())
                continue;
            const double preco = verifica.FieldByName(QStringLiteral("PRECO"))->AsFloat();
            if (preco <= item("VALOR_UNITARIO")->AsFloat())
                continue;
            ++listados;
            // Checked before the line moves. Products beyond the twelfth are still counted but not
            // printed.
            if (linha >= f_.pautaLimite || listados > 12)
                continue;
            const int anterior = linha++;
            // Standing on f_.pauta means a column is just beginning, so its heading goes on that
            // line and the product one below. The block title is printed with the first column
            // only.
            if (anterior == f_.pauta) {
                if (!comTitulo)
                    rd_.Imp(f_.pauta - 1, 3, QStringLiteral("Pauta Fiscal:"));
                comTitulo = true;
                rd_.Imp(f_.pauta, coluna, QStringLiteral("Produto   Valor Pauta"));
            }
            rd_.Imp(linha, coluna, frame::PreencheEsquerda(item("CODIGO_PRODUTO")->AsString(), 7));
            rd_.Imp(linha, colunaPreco, Mascara(kMontante, preco, 12));
            if (linha + 1 > 77) {
                linha = f_.pauta;
                coluna += 24;
                colunaPreco += 24;
            }
        }
        verifica.Close();
    }

    void legenda()
    {
        // Selects each pair of classification and fiscal code once, however many items of the
        // invoice share it.
        auto q = ConsultaPropria({QStringLiteral(" SELECT /*PRG#7780*/ DISTINCT CF.Codigo_Classificacao Codigo_Classificacao, "),
                                  QStringLiteral("        CF.CODIGO_NCM Classificacao_Fiscal "),
                                  QStringLiteral("   FROM Talvo_Fis.Classificacao_Fiscal CF, "),
                                  QStringLiteral("        TALVO_VEN.PRODUTO P, "),
                                  QStringLiteral("        TALVO_VEN.ITEM_SAIDA_PRODUTO NS "),
                                  QStringLiteral("  WHERE CF.Id_Classificacao_Fiscal          = P.Id_Classificacao_Fiscal "),
                                  QStringLiteral("    AND P.Sequencial_Produto                = NS.Sequencial_Produto "),
                                  QStringLiteral("    AND NS.SEQUENCIAL_NOTA_SAIDA            = :SEQ_NOTA ")});
        q->ParamByName(QStringLiteral("SEQ_NOTA"))->SetValue(bruto("SEQUENCIAL_NOTA_SAIDA"));
        q->Open();
        int linha = f_.legenda, coluna = f_.colLegenda;
        for (q->First(); !q->Eof(); q->Next()) {
            const QString entrada = q->FieldByName(QStringLiteral("Codigo_Classificacao"))->AsString() + QStringLiteral("-")
                + q->FieldByName(QStringLiteral("Classificacao_Fiscal"))->AsString();
            if (f_.legendaEmColuna) {
                rd_.Imp(linha++, f_.colLegenda, entrada);
                continue;
            }
            // Entries go across in steps of 16 and wrap past the last column. From 3 with a last
            // column of 35 they stand at 3, 19 and 35; the fourth finds 51 and starts the next
            // line at 3.
            if (coluna > f_.colLegendaUltima) {
                ++linha;
                coluna = f_.colLegenda;
            }
            rd_.Imp(linha, coluna, entrada);
            coluna += 16;
        }
    }

    void motorista()
    {
        auto q = ConsultaPropria({QStringLiteral(" SELECT /*PRG#7780*/ R.SEQUENCIAL_ROMANEIO, "),
                                  QStringLiteral("        R.CODIGO_MOTORISTA, F.NOME NOME_MOTORISTA "),
                                  QStringLiteral("   FROM TALVO_VEN.ROMANEIO R, "),
                                  QStringLiteral("        TALVO_RH.FUNCIONARIO F"),
                                  QStringLiteral("  WHERE R.CODIGO_MOTORISTA     = F.CODIGO_FUNCIONARIO "),
                                  QStringLiteral("    AND R.SEQUENCIAL_ROMANEIO  = :SEQUENCIAL_ROMANEIO ")});
        q->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->SetValue(bruto("SEQUENCIAL_ROMANEIO"));
        q->Open();
        // The join needs both the delivery list and its driver, so an invoice lacking either
        // returns no row and the line is left out.
        if (!q->Eof())
            rd_.Imp(f_.motorista, 2,
                    (QStringLiteral("Motorista: ") + q->FieldByName(QStringLiteral("NOME_MOTORISTA"))->AsString()).left(80));
    }

    plugin::PrintForm& forma_;
    // A reference to the caller's description of the form, which must outlive this object; uf_
    // beside it is a copy of its own.
    const FormularioContinuo& f_;
    const QString uf_;
    TRDprint& rd_;
    db::Query& notas_;
    db::Query& itens_;
    // Worked out anew by nota() for each invoice, before the body and the last page read it.
    bool suframa_ = false;
    // linha_ is the position on the paper; linhasCorpo_ counts the body rows used on the current
    // page and is what the page limit is compared with.
    int linha_ = 0, linhasCorpo_ = 0;
    double transportado_ = 0;
};

} // namespace

// The form is checked before anything reads its queries. The run then either goes to the layout of
// company 4 or 5 or prints here; it does not do both.
void ImprimeNotaContinuaMonteiva(void* formVariable, const FormularioContinuo& formulario)
{
    plugin::PrintForm& forma = FormaChamadora(formVariable, kNotaFaturada);
    // The company of the window's current invoice decides for the whole selection; none
    // found counts as company 0, which prints here.
    db::Query& lista = Consulta(forma, QStringLiteral("Q_Nota_Fiscal"));
    // The state is read only for forms that ask for it. The second text does not select that
    // column, so the value may be fetched only under the same condition.
    auto q = formulario.leEstado
        ? ConsultaPropria({QStringLiteral(" SELECT /*PRG#6197*/ ns.codigo_empresa, e.uf"),
                           QStringLiteral("   FROM talvo_mat.nota_saida ns,"),
                           QStringLiteral("        talvo_fis.empresa e"),
                           QStringLiteral("  WHERE ns.sequencial_nota_saida = :nota_saida"),
                           QStringLiteral("   and  e.codigo_empresa = ns.codigo_empresa")})
        : ConsultaPropria({QStringLiteral(" SELECT /*PRG#6197*/ codigo_empresa"),
                           QStringLiteral("   FROM talvo_mat.nota_saida"),
                           QStringLiteral("  WHERE sequencial_nota_saida = :nota_saida")});
    q->ParamByName(QStringLiteral("nota_saida"))->SetValue(lista.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))->Value());
    q->Open();
    const double empresa = q->Eof() ? 0 : q->FieldByName(QStringLiteral("codigo_empresa"))->AsFloat();
    const QString uf = q->Eof() || !formulario.leEstado ? QString() : q->FieldByName(QStringLiteral("uf"))->AsString();
    // The lookup query is released before another layout or the print run starts.
    q.reset();
    if (empresa == 4 || empresa == 5) {
        if (empresa == 4)
            ImprimeNotaSaidaMonteivaMorvale(formVariable);
        else
            ImprimeNotaSaidaMonteivaCasteno(formVariable);
        // Stops silently once the other layout has finished, so the same selection is not printed
        // a second time by the code below.
        ui::Abort();
    }
    NotaContinua(forma, formulario, uf).imprime();
}

} // namespace talvo::layouts
