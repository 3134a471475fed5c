/*
 * Prints the selected invoices on continuous forms for a plant described by PlantaTremora, one
 * print document per invoice, and marks each as printed. FormularioTremora opens Q_Imprime_Nota
 * and calls back NotaTremora::nota() until the rows run out; nota() itself moves to the next row.
 * Within an invoice the current row, the item query, the sheet count paginas_ and a running row
 * number, passed by reference from block to block, are the shared state. The body is simulated
 * first, because each sheet of a long invoice shows the total number of sheets. The order in
 * nota() matters: later blocks read queries and form fields that earlier ones prepared.
 */
#include "layouts/outgoing/NotaTremora.h"

#include "layouts/outgoing/NotaSaidaFrame.h"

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

const QString kValor = QStringLiteral("###,###,##0.00");
const QString kResumo = QStringLiteral("#,###,##0.00");

} // namespace

// The ICMS summary under its title when the parameters give no base percentage.
void ResumoIcms(plugin::PrintForm& forma, TRDprint& rd, const QVariant& sequencialNota, int linhaTitulo, int colunaTitulo,
                int& linha)
{
    // Q_Parametros must be open by now; nota() reopens it before the totals. With a base
    // percentage the function leaves linha untouched, and PautaFiscal() then sees the row of the
    // block before.
    db::Query& parametros = Consulta(forma, QStringLiteral("Q_Parametros"));
    if (parametros.FieldByName(QStringLiteral("PERCENTUAL_BASE"))->AsFloat() != 0)
        return;
    rd.Imp(linhaTitulo, colunaTitulo, QStringLiteral("Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota"));
    // The running row restarts at the title: with the title on row 50, two summary records land on
    // rows 51 and 52, and linha returns as 52.
    linha = linhaTitulo;
    db::Query& resumo = Consulta(forma, QStringLiteral("Q_Resumo"));
    resumo.Close();
    resumo.ParamByName(QStringLiteral("Sequencial_nota_saida"))->SetValue(sequencialNota);
    resumo.Open();
    const auto campo = [&resumo](const char* nome) { return resumo.FieldByName(QString::fromLatin1(nome)); };
    for (resumo.First(); !resumo.Eof(); resumo.Next()) {
        ++linha;
        rd.Imp(linha, 2, frame::PreencheEsquerda(campo("CODIGO_NATUREZA_OPERACAO")->AsString(), 7));
        rd.Imp(linha, 11, frame::PreencheEsquerda(Mascara(kResumo, campo("BASE_CALCULO")->AsFloat()), 12));
        rd.Imp(linha, 24, frame::PreencheDireita(campo("OBSERVACAO")->AsString(), 22));
        rd.Imp(linha, 49, frame::PreencheEsquerda(Mascara(kResumo, campo("IMPOSTO_DEBITADO")->AsFloat()), 12));
        rd.Imp(linha, 66, Mascara(QStringLiteral("##0.00"), campo("Aliquota")->AsFloat()));
    }
}

void PautaFiscal(plugin::PrintForm& forma, TRDprint& rd, db::Query& itens, const QVariant& sequencialPedido,
                 const QString& programa, int primeira, int ultima, int& linha)
{
    const auto item = [&itens](const char* nome) { return itens.FieldByName(QString::fromLatin1(nome)); };
    // When the block above ended exactly on the first row, the heading moves down by one: primeira
    // 52 with linha 52 gives 53, otherwise it is 52.
    const int cabeca = linha == primeira ? primeira + 1 : primeira;
    linha = cabeca;
    // The price table is the same for all items, so it is read once before the loop. The programa
    // text goes in right after SELECT and must be valid SQL at that place.
    auto tabela = ConsultaPropria({QStringLiteral("SELECT %1 C.tabela_pauta  ").arg(programa), QStringLiteral("  FROM talvo.config_talvo C")});
    tabela->Open();
    const QVariant tabelaPauta = tabela->FieldByName(QStringLiteral("tabela_pauta"))->Value();
    db::Query& reducao = Consulta(forma, QStringLiteral("Q_VerificaReducao"));
    db::Query& pauta = Consulta(forma, QStringLiteral("Q_VerificaPauta"));
    // Walks the caller's item query from first to last and leaves it at the end, so whoever reads
    // items next has to call First() again.
    for (itens.First(); !itens.Eof(); itens.Next()) {
        reducao.Close();
        reducao.ParamByName(QStringLiteral("Sequencial_Produto"))->SetValue(item("Sequencial_Produto")->Value());
        reducao.ParamByName(QStringLiteral("Sequencial_Pedido"))->SetValue(sequencialPedido);
        reducao.Open();
        pauta.Close();
        pauta.ParamByName(QStringLiteral("Sequencial_Produto"))->SetValue(item("Sequencial_Produto")->Value());
        pauta.ParamByName(QStringLiteral("Sequencial_Tabela_Preco"))->SetValue(tabelaPauta);
        pauta.Open();
        // An item gets a row when its pauta price is above the invoiced unit price and there is
        // room up to ultima. Eof() is tested first, so PRECO is not read from an empty result.
        if (pauta.Eof() || pauta.FieldByName(QStringLiteral("PRECO"))->AsFloat() <= item("VALOR_UNITARIO")->AsFloat()
            || linha >= ultima)
            continue;
        ++linha;
        const double preco = pauta.FieldByName(QStringLiteral("PRECO"))->AsFloat();
        // The difference is what the net weight would cost at the pauta price less what was
        // invoiced: 100 kg at 5.00 against a total of 450.00 gives 50.00. With a reduction of 20
        // the base is 40.00, and a rate of 12 makes the ICMS 4.80.
        const double diferenca = item("PESO_LIQUIDO")->AsFloat() * preco - item("TOTAL_ITEM")->AsFloat();
        double r = 0, a = 0;
        // Reduction and rate count only as a pair. If the row or either value is missing, both
        // stay zero: the base is then the whole difference and the ICMS is zero.
        if (!reducao.Eof() && !reducao.FieldByName(QStringLiteral("reducao"))->IsNull()
            && !reducao.FieldByName(QStringLiteral("aliquota"))->IsNull()) {
            r = reducao.FieldByName(QStringLiteral("reducao"))->AsFloat() / 100;
            a = reducao.FieldByName(QStringLiteral("aliquota"))->AsFloat() / 100;
        }
        const double base = diferenca - diferenca * r;
        // The heading is printed together with the first qualifying item, so an invoice without
        // one shows no empty block.
        if (linha - 1 == cabeca)
            rd.Imp(cabeca, 2, QStringLiteral("Pauta Fiscal:   Produto   Base Calculo   ICMS"));
        rd.Imp(linha, 16, frame::PreencheEsquerda(item("CODIGO_PRODUTO")->AsString(), 7));
        rd.Imp(linha, 28, frame::PreencheEsquerda(Mascara(kResumo, base), 12));
        rd.Imp(linha, 35, frame::PreencheEsquerda(Mascara(kResumo, base * a), 12));
    }
}

namespace {

// The printer port of the invoice's billing type; no port row stops the run before the
// invoice's job opens.
void EscolhePorta(TRDprint& rd, const db::Query& notas, const QString& tag)
{
    const QString especie = notas.FieldByName(QStringLiteral("ESPECIE"))->AsString();
    const QString categoria = notas.FieldByName(QStringLiteral("CATEGORIA_PEDIDO_NOTA"))->AsString();
    // Species and category must match as a pair: NS with 99 gives type 4 and NA with 150 gives
    // type 5, but NS with 150 stays at 3.
    int tipo = 3;
    if (especie == u"NS" && categoria == u"99")
        tipo = 4;
    else if (especie == u"NA" && categoria == u"150")
        tipo = 5;
    auto porta = ConsultaPropria({QStringLiteral(" SELECT %1 porta_impressora FROM TALVO_VEN.TIPO_FATURAMENTO ").arg(tag),
                                  QStringLiteral("  WHERE id_tipo_faturamento = :tipo_faturamento ")});
    porta->ParamByName(QStringLiteral("tipo_faturamento"))->SetValue(tipo);
    porta->Open();
    if (porta->Eof()) {
        ui::MessageDlg(QStringLiteral("Não há cadastro de porta para impressão para o tipo de faturamento."), ui::mtWarning,
                       {ui::mbOK});
        ui::Abort();
    }
    // Has to be set before the job is opened, which is why nota() calls this function first.
    rd.PortaComunicacao = porta->FieldByName(QStringLiteral("porta_impressora"))->AsString();
}

// "12.50" to width 7 gets two leading spaces. A text already at or over the width comes back
// whole, so a large weight spills to the right rather than losing digits.
QString AlinhaDireita(const QString& texto, int n)
{
    return texto.size() >= n ? texto : QString(n - texto.size(), u' ') + texto;
}

class NotaTremora : FormularioTremora {
public:
    NotaTremora(plugin::PrintForm& forma, const PlantaTremora& planta) : FormularioTremora(forma), p_(planta) {}

    void imprime() { imprimeNotas(p_.colunas, p_.gerenciador, [this] { nota(); }); }

private:
    // Prints at most 429 characters in rows of 143 and drops the rest: 300 characters give rows of
    // 143, 143 and 14. It leaves linha on the row after the last piece, and an empty text uses no
    // row.
    void imprimeTresLinhas(const QString& t, int& linha)
    {
        const QString s = frame::JuntaLinhas(t);
        for (int inicio : {0, 143, 286}) {
            const QString pedaco = s.mid(inicio, 143);
            if (pedaco.isEmpty())
                continue;
            rd_.Imp(linha, 2, pedaco);
            ++linha;
        }
    }

    // Prints one complete invoice, the current row of Q_Imprime_Nota. Variable blocks move linha,
    // but several steps put it back on a fixed form row, so that the cells below stay aligned with
    // the preprinted paper however long the body was.
    void nota()
    {
        EscolhePorta(rd_, notas_, p_.programa);
        rd_.Abrir(p_.configura);
        if (p_.configura)
            rd_.Setup();
        // numero() reads this field for the header and the footer, so it is set before the first
        // header. The number is the one already stored on the invoice; none is drawn here.
        forma_.setField(QStringLiteral("numero_nota_inicial"), valor("nota_saida"));
        cabecalho(true);
        auto ncm = abreItens(p_.programa);
        // corpo() also sets paginas_, on which the sheet numbers, the authorisation sentence and
        // the room for the pauta rows below depend.
        int linha = corpo();
        ++linha;
        linhaNcm(*ncm, linha);
        // The observations start on this fixed row, whatever row the body ended on.
        linha = 34 + p_.desceBlocos;
        AbreObservacao(forma_, bruto("SEQUENCIAL_NOTA_SAIDA"));
        db::Query& obs = Consulta(forma_, QStringLiteral("Q_Observacao"));
        // A plant with observacaoSoComReducao prints the observations just when the ICMS base
        // differs from the product total: 1000.00 against 700.00 prints them, 1000.00 against
        // 1000.00 does not.
        if (!p_.observacaoSoComReducao || valor("TOTAL_PRODUTOS") != valor("BASE_ICMS"))
            for (obs.First(); !obs.Eof(); obs.Next())
                imprimeTresLinhas(obs.FieldByName(QStringLiteral("OBSERVACAO"))->AsString(), linha);
        notaPedido(linha);
        if (paginas_ > 1)
            rd_.Imp(36 + p_.desceBlocos, 88, QStringLiteral("EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32"));
        // Must stand between the body and the totals: totais() decides the freight cell from both
        // queries, and the ICMS summary in domestico() reads PERCENTUAL_BASE.
        ReabreParametrosEFrete(forma_, bruto("SEQUENCIAL_NOTA_SAIDA"), item("tipo_frete")->AsString());
        totais();
        // An empty customer state selects the foreign block. This is a separate test from the one
        // in cabecalho(), which looks at tipo_pessoa.
        if (!texto("UF_CLIENTE").isEmpty())
            domestico(linha);
        else
            exterior(linha);
        // The last sheet shows the total twice, as in "Folha 03 / 03". A linhaFolha of zero means
        // the plant has no fixed row for it; the text then goes on the running row, and the step
        // below moves the classifications under it even for a single sheet.
        if (paginas_ > 1)
            rd_.Imp(p_.linhaFolha ? p_.linhaFolha : linha, 2, QStringLiteral("Folha ") + Mascara(QStringLiteral("00"), paginas_)
                                                                 + QStringLiteral(" / ") + Mascara(QStringLiteral("00"), paginas_));
        if (!p_.linhaFolha)
            ++linha;
        int n = 0;
        static const int colunas[] = {2, 18, 34, 50};
        // Up to eight classifications in two rows of four. The sixth one, n = 5, goes to linha + 1
        // at column 18; from the ninth on they are left out.
        for (ncm->First(); !ncm->Eof() && n < 8; ncm->Next(), ++n)
            rd_.Imp(linha + n / 4, colunas[n % 4], ncm->FieldByName(QStringLiteral("Codigo_Classificacao"))->AsString()
                                                      + QStringLiteral("-")
                                                      + ncm->FieldByName(QStringLiteral("Classificacao_Fiscal"))->AsString());
        ncm.reset();
        rodape(p_.rotuloTotal);
        // Has to run before Next(), because it takes the invoice and order keys from the current
        // row.
        atualiza(p_.programa);
        // This is what ends the loop in imprimeNotas(); without it the same invoice would be
        // printed again and again.
        notas_.Next();
        rd_.Fechar();
    }

    // Repeated on every sheet. desceCabecalho shifts the rows from 9 down, while the XX mark has
    // its own position and the form number stays on row 4.
    void cabecalho(bool primeira)
    {
        const bool estrangeiro = texto("tipo_pessoa") == u"E";
        const int d = p_.desceCabecalho;
        rd_.Imp(p_.linhaXX, p_.colunaXX, QStringLiteral("XX"));
        rd_.ImpF(4, 144, numero(), expandido);
        rd_.ImpF(9 + d, 2, texto("DESCRICAO_NATUREZA_OPERACAO").left(40), comp17);
        rd_.Imp(9 + d, 49, Cfop(texto("CODIGO_NATUREZA_OPERACAO")));
        rd_.Imp(12 + d, 2, texto("NOME_CLIENTE"));
        rd_.Imp(12 + d, 104, estrangeiro ? QStringLiteral("00.000.000/0000-00")
                                     : DocumentoCliente(texto("tipo_pessoa"), texto("CGC_CLIENTE")));
        rd_.Imp(12 + d, 148, texto("DATA_EMISSAO"));
        rd_.Imp(14 + d, 4, texto("ENDERECO_CLIENTE"));
        rd_.Imp(14 + d, p_.colunaBairro, texto("BAIRRO_CLIENTE"));
        rd_.Imp(14 + d, 124, texto("CEP_CLIENTE"));
        rd_.Imp(14 + d, 148, texto("DATA_SAIDA"));
        rd_.Imp(16 + d, 4, texto("CIDADE_CLIENTE"));
        rd_.Imp(16 + d, 66, texto("FONE_CLIENTE"));
        rd_.Imp(16 + d, 95, texto("UF_CLIENTE"));
        rd_.Imp(16 + d, 106, estrangeiro ? QStringLiteral("ISENTO") : texto("INSCRICAO_ESTADUAL_CLIENTE"));
        // Only the first sheet carries the seal line. Q_Parametros is taken as it stands at this
        // moment, since nota() reopens it after the body.
        if (primeira && UtilizaSeloFiscal(forma_))
            rd_.Imp(17 + d, 10, QStringLiteral("ESTA NF ACOMPANHA SELO FISCAL N. ") + texto("SELO_FISCAL"));
    }

    // The sheets the breaks make: the plant's rows, one fewer once a carried total has been
    // printed, and a break only when a further row follows.
    static int simulaPaginas(const std::vector<double>& totais, int itens)
    {
        // Follows the same break rules as corpo(), and the two must be changed together, or the
        // printed sheet total no longer matches the sheets produced. Without items it returns 0,
        // and no sheet number is printed.
        const int k = int(totais.size());
        if (k == 0)
            return 0;
        int paginas = 1, naPagina = 0;
        double transportado = 0;
        bool encurta = false, transporta = false;
        for (int i = 0; i < k; ++i) {
            // The sheet after a break loses one item to the carried total, and later ones stay
            // shortened. With room for 20 and 40 items of positive value, the sheets take 20, 19
            // and 1, so the result is 3, not 2.
            if (transporta && transportado > 0)
                encurta = true;
            transporta = false;
            ++naPagina;
            transportado += totais[size_t(i)];
            // The last test avoids a break after the final item, which would add an empty sheet.
            if (naPagina >= (encurta ? itens - 1 : itens) && k > itens && i + 1 < k) {
                transporta = true;
                ++paginas;
                naPagina = 0;
            }
        }
        return paginas;
    }

    // Prints the items over as many sheets as needed and returns the row last used. It reads the
    // item query twice: once to collect the totals for the sheet count, which fimDePagina() needs
    // at the first break, and once to print.
    int corpo()
    {
        std::vector<double> totais;
        for (itens_.First(); !itens_.Eof(); itens_.Next())
            totais.push_back(item("TOTAL_ITEM")->AsFloat());
        const int k = int(totais.size());
        paginas_ = simulaPaginas(totais, p_.itens);
        const int topo = 19 + p_.desceCabecalho;
        int linha = topo, naPagina = 0, pagina = 0, feitas = 0;
        double transportado = 0;
        bool transporta = false, encurta = false;
        for (itens_.First(); !itens_.Eof(); itens_.Next()) {
            ++linha;
            // The carried amount is never reset between sheets, so it is cumulative: after sheets
            // of 1000.00 and 500.00 the third opens with 1500.00. A sum of zero or less prints no
            // such row and leaves the sheet its full number of items.
            if (transporta && transportado > 0) {
                rd_.Imp(linha, 10, QStringLiteral("DE TRANSPORTE .....  ") + format::FormatFloat(kValor, transportado));
                encurta = true;
                ++linha;
            }
            transporta = false;
            ++naPagina;
            ++feitas;
            linhaItem(linha);
            transportado += item("TOTAL_ITEM")->AsFloat();
            // The limit counts records of the item query, including notes and plain descriptions,
            // not printed rows.
            if (naPagina >= (encurta ? p_.itens - 1 : p_.itens) && k > p_.itens && feitas < k) {
                transporta = true;
                ++linha;
                rd_.Imp(linha, 28, QStringLiteral("A TRANSPORTAR....    ")
                                       + format::FormatFloat(QStringLiteral("##,###,##0.00"), transportado));
                ++pagina;
                // The closing cells must be filled while the old sheet is still current; the
                // header and the row reset belong to the new one. pagina was raised just before,
                // so the first break reports sheet 1.
                fimDePagina(pagina);
                rd_.Novapagina();
                cabecalho(false);
                linha = topo;
                naPagina = 0;
            }
        }
        return linha;
    }

    // A record is one of three kinds, tested in this order: a product with its code, a free note
    // for the body, or a bare description with an optional amount. The code wins, so a product
    // record that also has a note prints as a product.
    void linhaItem(int& linha)
    {
        // Column order of the plant's array: net weight, classification, tax situation, unit,
        // quantity, unit price, total, ICMS rate.
        const std::array<int, 8>& c = p_.colunasItem;
        if (!item("codigo_produto")->IsNull()) {
            rd_.Imp(linha, 2, Mascara(QStringLiteral("#######"), item("CODIGO_PRODUTO")->AsFloat(), 7));
            rd_.Imp(linha, 12, item("DESCRICAO")->AsString().left(40));
            rd_.Imp(linha, c[0], AlinhaDireita(Mascara(QStringLiteral("#####.00"), item("PESO_LIQUIDO")->AsFloat()), 7));
            rd_.Imp(linha, c[1], item("CODIGO_CLASSIFICACAO")->AsString().left(4));
            rd_.Imp(linha, c[2], item("CODIGO_SITUACAO_TRIBUTARIA")->AsString());
            rd_.Imp(linha, c[3], item("CODIGO_UNIDADE_MEDIDA")->AsString().left(3));
            // A zero quantity leaves the cell blank.
            if (item("QUANTIDADE")->AsFloat() != 0)
                rd_.Imp(linha, c[4], Mascara(QStringLiteral("00#.###"), item("QUANTIDADE")->AsFloat(), 7));
            rd_.Imp(linha, c[5], Mascara(kValor, item("VALOR_UNITARIO")->AsFloat(), 10));
            rd_.Imp(linha, c[6], Mascara(kValor, item("TOTAL_ITEM")->AsFloat(), 10));
            rd_.Imp(linha, c[7], Mascara(QStringLiteral("#0.0"), item("ALIQUOTA_ICMS")->AsFloat()));
        } else if (!item("observacao_corpo")->IsNull()) {
            ImprimeQuebrandoLinhas(rd_, item("observacao_corpo")->AsString(), linha, 2);
        } else {
            rd_.Imp(linha, 12, item("DESCRICAO")->AsString().left(40));
            if (item("TOTAL_ITEM")->AsFloat() > 0)
                rd_.Imp(linha, 120, Mascara(kValor, item("TOTAL_ITEM")->AsFloat(), 10));
        }
    }

    // Closes a sheet that is not the last by filling the totals, carrier and volume cells with
    // asterisks, so the figures appear on the last sheet alone. The positions follow those in
    // totais(); a cell moved there has to be moved here as well.
    void fimDePagina(int pagina)
    {
        const int d = p_.desceBlocos;
        rd_.Imp(36 + d, 12, QStringLiteral("EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32"));
        const QString seis(6, u'*');
        for (int linha : {39 + d, 41 + d})
            for (int coluna : {12, 44, 80, 110, 138})
                rd_.Imp(linha, coluna, seis);
        rd_.Imp(44 + d, 2, QString(16, u'*'));
        rd_.Imp(44 + d, 98, QStringLiteral("**"));
        rd_.Imp(44 + d, 102, QString(8, u'*'));
        rd_.Imp(44 + d, 128, QString(8, u'*'));
        rd_.Imp(46 + d, 2, QString(16, u'*'));
        rd_.Imp(46 + d, 82, QString(16, u'*'));
        rd_.Imp(46 + d, 120, QStringLiteral("***"));
        rd_.Imp(46 + d, 128, QString(9, u'*'));
        rd_.Imp(48 + d, 12, QStringLiteral("***"));
        rd_.Imp(48 + d, 20, QString(5, u'*'));
        rd_.Imp(48 + d, 116, QString(7, u'*'));
        rd_.Imp(48 + d, 142, QString(7, u'*'));
        // Uses the total that corpo() worked out before printing, giving for example "Folha 01 /
        // 03 - Continua...".
        rd_.Imp(p_.linhaFolhaContinua, 2, QStringLiteral("Folha ") + Mascara(QStringLiteral("00"), pagina) + QStringLiteral(" / ")
                           + Mascara(QStringLiteral("00"), paginas_) + QStringLiteral(" - Continua..."));
        // The amount in this footer is the whole invoice's total, not the sum carried so far.
        rodape(QStringLiteral("Valor Total: "));
    }

    void rodape(const QString& rotulo)
    {
        // The cut applies to label and name together: a width of 40 leaves 31 characters for the
        // name after the nine of the label.
        rd_.Imp(p_.linhaCliente, p_.colunaCliente, (QStringLiteral("Cliente: ") + texto("NOME_CLIENTE")).left(p_.larguraCliente));
        rd_.Imp(p_.linhaCliente, p_.colunaTotal, rotulo + montante("valor_total"));
        // Without a delivery branch the row stays empty. The limit of 70 includes the 18
        // characters of the label.
        if (!notas_.FieldByName(QStringLiteral("FILIAL_LOCAL_ENTREGA"))->IsNull())
            rd_.Imp(p_.linhaEntrega, 30,
                    frame::RemoveAcentos((QStringLiteral("Local de Entrega: ") + texto("FILIAL_LOCAL_ENTREGA")).left(70)));
        rd_.ImpF(p_.linhaNumero, 144, numero(), expandido);
    }

    // The order's body note is a courtesy line: a failure to read it leaves it out.
    void notaPedido(int& linha)
    {
        try {
            auto q = ConsultaPropria({QStringLiteral(
                "SELECT %1 SUBSTR(REPLACE(PEDIDO.OBSERVACAO_CORPO_NOTA,CHR(13),''),1,85) OBSERVACAO   FROM "
                "TALVO_VEN.PEDIDO                                                 , TALVO_MAT.NOTA_SAIDA                  "
                "                       WHERE NOTA_SAIDA.SEQUENCIAL_PEDIDO = PEDIDO.SEQUENCIAL_PEDIDO        AND "
                "NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA = :Sequencial_Nota_Saida   ").arg(p_.programa)});
            q->ParamByName(QStringLiteral("Sequencial_Nota_Saida"))->SetValue(bruto("SEQUENCIAL_NOTA_SAIDA"));
            q->Open();
            // Without a record linha stays where the observations left it; with one it is set to a
            // fixed row, even if the note is empty. The query cuts the note to 85 characters, so
            // it fits in one printed row.
            if (q->Eof())
                return;
            linha = 36 + p_.desceBlocos;
            for (q->First(); !q->Eof(); q->Next())
                imprimeTresLinhas(q->FieldByName(QStringLiteral("OBSERVACAO"))->AsString(), linha);
        } catch (const ui::SilentAbort&) {
            // A deliberate stop of the run must get through. Without this handler ahead of the
            // general one, a stop derived from std::exception would be swallowed like a read
            // error.
            throw;
        } catch (const std::exception&) {
        }
    }

    // Fills the fixed cells of the last sheet: taxes and totals, then carrier, then volumes and
    // weights. Three of the tax cells print "0,00" whatever the invoice holds.
    void totais()
    {
        const QString zero = QStringLiteral("0,00");
        const int d = p_.desceBlocos;
        if (!notas_.FieldByName(QStringLiteral("observacoes"))->IsNull())
            rd_.Imp(38, 40, texto("observacoes"));
        rd_.Imp(39 + d, 12, montante("BASE_ICMS"));
        rd_.Imp(39 + d, 44, montante("IMPOSTO_ICMS"));
        rd_.Imp(39 + d, 80, zero);
        rd_.Imp(39 + d, 110, zero);
        rd_.Imp(39 + d, 138, montante("total_produtos"));
        // Reads the rows that ReabreParametrosEFrete() has just loaded for this invoice.
        rd_.Imp(41 + d, 12, FreteEmBranco(forma_) ? zero : montante("frete"));
        rd_.Imp(41 + d, 44, zero);
        rd_.Imp(41 + d, 80, montante("despesas_acessorias"));
        rd_.Imp(41 + d, 110, montante("VALOR_TOTAL_IPI"));
        rd_.Imp(41 + d, 138, montante("valor_total"));
        rd_.Imp(44 + d, 2, texto("razao_social_transportadora"));
        rd_.Imp(44 + d, 99, texto("tipo_frete"));
        rd_.ImpF(44 + d, 102, texto("PLACA_VEICULO"), comp12);
        rd_.Imp(44 + d, 128, texto("cgc_transportadora"));
        rd_.Imp(46 + d, 2, texto("endereco_transportadora"));
        rd_.Imp(46 + d, 82, texto("cidade_transportadora"));
        rd_.Imp(46 + d, 120, texto("uf_transportadora"));
        rd_.Imp(46 + d, 128, texto("inscricao_estadual_transp"));
        if (valor("quantidade_volumes") != 0)
            rd_.Imp(48 + d, 12, texto("quantidade_volumes"));
        rd_.Imp(48 + d, 20, texto("especie_volumes"));
        const QString especie = texto("ESPECIE");
        const double categoria = valor("CATEGORIA_PEDIDO_NOTA");
        // Any one of the four values is enough to leave the brand out, unlike the pairs in
        // EscolhePorta(): species NS with another category has no brand either.
        if (especie != u"NS" && especie != u"NA" && categoria != 99 && categoria != 150)
            rd_.Imp(48 + d, 50, texto("marca"));
        rd_.Imp(48 + d, 116, Mascara(QStringLiteral("###.00"), valor("peso_bruto")));
        rd_.Imp(48 + d, 142, Mascara(QStringLiteral("###.00"), valor("peso_liquido")));
        rd_.Imp(49 + d, 30, QStringLiteral("Pedido No. - ") + texto("Numero_Pedido"));
    }

    // Prints the ICMS summary, then either the plant's fixed remittance lines or the pauta rows.
    // Both ways end with linha on fimPauta, so the blocks that follow in nota() start on the same
    // row.
    void domestico(int& linha)
    {
        const int d = p_.desceBlocos;
        ResumoIcms(forma_, rd_, bruto("SEQUENCIAL_NOTA_SAIDA"), 50 + d, 2, linha);
        // linhasRemessa is optional; a plant that leaves it empty gets the pauta rows for NS
        // orders of category 99 too.
        if (p_.linhasRemessa && texto("ESPECIE") == u"NS" && texto("CATEGORIA_PEDIDO_NOTA") == u"99") {
            for (const QString& fixa : p_.linhasRemessa(bruto("CODIGO_EMPRESA")))
                rd_.Imp(++linha, 2, fixa);
            linha = p_.fimPauta;
            return;
        }
        // With several sheets the pauta rows give up their last line, because the sheet number may
        // be printed on row fimPauta: if that is 56, items stop at 55.
        PautaFiscal(forma_, rd_, itens_, bruto("Sequencial_Pedido"), p_.programa, 52 + d,
                    paginas_ > 1 ? p_.fimPauta - 1 : p_.fimPauta, linha);
        linha = p_.fimPauta;
    }

    // Prints the contract number, the order's note and the exchange rate in place of the ICMS
    // summary and pauta rows, and leaves linha on the plant's fixed closing row.
    void exterior(int& linha)
    {
        const int d = p_.desceBlocos;
        linha = 50 + d;
        auto contrato = ConsultaPropria({QStringLiteral("SELECT %1 TALVO_PCP.NUMERO_CONTRATO(N.SEQUENCIAL_NOTA_SAIDA) NUMERO_CONTRATO ").arg(p_.programa),
                                         QStringLiteral("  FROM TALVO_MAT.NOTA_SAIDA N"),
                                         QStringLiteral(" WHERE N.SEQUENCIAL_NOTA_SAIDA =:seq_nota_saida")});
        contrato->ParamByName(QStringLiteral("seq_nota_saida"))->SetValue(bruto("SEQUENCIAL_NOTA_SAIDA"));
        contrato->Open();
        rd_.Imp(49 + d, 60, contrato->FieldByName(QStringLiteral("Numero_Contrato"))->AsString());
        auto pedido = ConsultaPropria({QStringLiteral(" select %1 REPLACE(observacao_nota,CHR(13),'') observacao from talvo_ven.pedido ").arg(p_.programa),
                                       QStringLiteral("  where sequencial_pedido = :sequencial ")});
        pedido->ParamByName(QStringLiteral("sequencial"))->SetValue(bruto("sequencial_pedido"));
        pedido->Open();
        if (!pedido->Eof()) {
            const QString nota = pedido->FieldByName(QStringLiteral("observacao"))->AsString();
            // The note is cut into pieces of 73 characters. With two rows allowed, 150 characters
            // print as 73 and 73 and the last four are dropped; a shorter note ends the output
            // early without blank pieces.
            for (int i = 0; i < p_.linhasNotaExterior; ++i)
                if (nota.size() > i * 73)
                    rd_.Imp(50 + d + i, 2, nota.mid(i * 73, 73));
        }
        cotacao(p_.programa, p_.linhaCotacao);
        linha = p_.fimExterior;
    }

    // Held by reference, so the plant description must outlive the printing object.
    const PlantaTremora& p_;
};

} // namespace

// Looks up the form's own components by name; notas_ is the same Q_Imprime_Nota that AbreNotas()
// fills. The form must therefore stay alive while this object is in use.
FormularioTremora::FormularioTremora(plugin::PrintForm& forma)
    : forma_(forma)
    , rd_(Componente(forma, QStringLiteral("RDprint")))
    , notas_(Consulta(forma, QStringLiteral("Q_Imprime_Nota")))
    , itens_(Consulta(forma, QStringLiteral("Q_Item_Nota")))
{
}

// Sets up the printer once for the run, before the first document opens, then prints one document
// per invoice. The callback must advance notas_ itself, as nota() does. An empty selection prints
// nothing.
void FormularioTremora::imprimeNotas(int colunas, bool gerenciador, const std::function<void()>& nota)
{
    rd_.TamanhoQteLinhas = 66;
    rd_.TamanhoQteColunas = colunas;
    rd_.TamanhoQteLPP = Seis;
    rd_.FonteTamanhoPadrao = S20cpp;
    rd_.UsaGerenciadorImpr = gerenciador;
    AbreNotas(forma_, Canal::Tabela);
    while (!notas_.Eof())
        ImprimeDocumento(rd_, nota);
    notas_.Close();
}

QString FormularioTremora::texto(const char* campo) const { return notas_.FieldByName(QString::fromLatin1(campo))->AsString(); }
double FormularioTremora::valor(const char* campo) const { return notas_.FieldByName(QString::fromLatin1(campo))->AsFloat(); }
QVariant FormularioTremora::bruto(const char* campo) const { return notas_.FieldByName(QString::fromLatin1(campo))->Value(); }
db::Field* FormularioTremora::item(const char* campo) const { return itens_.FieldByName(QString::fromLatin1(campo)); }

// Takes the number from the form field, not from the invoice row, so it is meaningful only after
// nota() has set that field.
QString FormularioTremora::numero() const
{
    return Mascara(QStringLiteral("000000"), forma_.field(QStringLiteral("numero_nota_inicial")).toDouble());
}

QString FormularioTremora::montante(const char* campo) const { return Mascara(kValor, valor(campo)); }

// Opens both item-side queries of the current invoice: the distinct classifications, handed over
// to the caller as owner, and the items, which stay in itens_. DISTINCT lists a classification
// once even if several products share it.
std::unique_ptr<db::Query> FormularioTremora::abreItens(const QString& programa)
{
    auto ncm = ConsultaPropria({QStringLiteral(" SELECT %1 DISTINCT CF.Codigo_Classificacao Codigo_Classificacao, ").arg(programa),
                                QStringLiteral("        CF.CODIGO_NCM Classificacao_Fiscal "),
                                QStringLiteral("   FROM Talvo_Fis.Classificacao_Fiscal CF, "),
                                QStringLiteral("        TALVO_VEN.PRODUTO P, "),
                                QStringLiteral("        TALVO_VEN.ITEM_SAIDA_PRODUTO NS "),
                                QStringLiteral("  WHERE CF.Id_Classificacao_Fiscal          = P.Id_Classificacao_Fiscal "),
                                QStringLiteral("    AND P.Sequencial_Produto                = NS.Sequencial_Produto "),
                                QStringLiteral("    AND NS.SEQUENCIAL_NOTA_SAIDA            = :SEQ_NOTA ")});
    ncm->ParamByName(QStringLiteral("SEQ_NOTA"))->SetValue(bruto("SEQUENCIAL_NOTA_SAIDA"));
    ncm->Open();
    itens_.Close();
    // Q_Item_Nota takes over the text of Q_Item_Nota_Frig, so the code that reads itens_ gets that
    // statement's columns. The invoice key is bound after the text is in place.
    itens_.SQL().setLines(Consulta(forma_, QStringLiteral("Q_Item_Nota_Frig")).SQL().lines());
    itens_.ParamByName(QStringLiteral("sequencial_nota_saida"))->SetValue(bruto("SEQUENCIAL_NOTA_SAIDA"));
    itens_.Open();
    return ncm;
}

// Joins the codes into one row, such as "NCM: A / B", and leaves the query at its end; nota() goes
// back to the first record for the grid of classifications.
void FormularioTremora::linhaNcm(db::Query& ncm, int linha)
{
    QStringList codigos;
    for (ncm.First(); !ncm.Eof(); ncm.Next())
        codigos << ncm.FieldByName(QStringLiteral("Classificacao_Fiscal"))->AsString();
    rd_.Imp(linha, 2, QStringLiteral("NCM: ") + codigos.join(QStringLiteral(" / ")));
}

void FormularioTremora::cotacao(const QString& programa, int linha)
{
    auto cotacao = ConsultaPropria({QStringLiteral("           SELECT %1 ").arg(programa),
                                    QStringLiteral("                  'COTACAO ' || m.descricao || ' R$' desc_cotacao,   "),
                                    QStringLiteral("                                   C.valor_taxa_cambio valor_cotacao   "),
                                    QStringLiteral("                              FROM talvo_ven.container_produto CP,     "),
                                    QStringLiteral("                                   talvo_ven.invoice I,                "),
                                    QStringLiteral("                                   talvo_ven.container C,               "),
                                    QStringLiteral("                                   talvo_ven.ordem_venda O,             "),
                                    QStringLiteral("                                   talvo_fin.indice m                   "),
                                    QStringLiteral("                             WHERE CP.id_container       = C.id_container  "),
                                    QStringLiteral("                               AND I.id_invoice          = C.id_invoice    "),
                                    QStringLiteral("                               AND i.id_ordem_venda      = O.id_ordem_venda "),
                                    QStringLiteral("                               AND o.codigo_moeda        = m.codigo_indice   "),
                                    QStringLiteral("                               AND C.sequencial_pedido   = :sequencial_pedido ")});
    cotacao->ParamByName(QStringLiteral("sequencial_pedido"))->SetValue(bruto("sequencial_pedido"));
    cotacao->Open();
    // Uses the first record alone, and an order without a matching container prints no rate.
    if (!cotacao->Eof())
        rd_.Imp(linha, 2, cotacao->FieldByName(QStringLiteral("desc_cotacao"))->AsString()
                           + format::FormatFloat(QStringLiteral("###,###,##0.000"),
                                                 cotacao->FieldByName(QStringLiteral("valor_cotacao"))->AsFloat()));
}

// Marks the invoice and its order as printed. It depends on the current row of Q_Imprime_Nota for
// all its keys.
void FormularioTremora::atualiza(const QString& programa)
{
    auto serie = ConsultaPropria({QStringLiteral("select %1 controla_numeracao_nota, serie from talvo_ven.parametros ").arg(programa),
                                  QStringLiteral(" where codigo_empresa = :empresa ")});
    serie->ParamByName(QStringLiteral("empresa"))->SetValue(bruto("codigo_empresa"));
    serie->Open();
    // The series is checked before anything is written, so when it is missing the run stops with
    // the invoice and order unchanged in the database.
    if (serie->Eof() || serie->FieldByName(QStringLiteral("serie"))->IsNull()) {
        ui::MessageDlg(QStringLiteral("É necessário informar a Série no Cadastro de Parâmetros de Vendas, na aba Faturamento, "
                                      "para a empresa ")
                           + format::FormatFloat(QStringLiteral("0"), valor("codigo_empresa")) + QStringLiteral("."),
                       ui::mtWarning, {ui::mbOK});
        ui::Abort();
    }
    // Both updates and the COMMIT travel in one block, so the invoice's status and the order's
    // print date are stored together. The COMMIT also ends whatever transaction is open on that
    // connection.
    auto bloco = ConsultaPropria({QStringLiteral(" BEGIN "), QStringLiteral(" UPDATE %1 TALVO_MAT.NOTA_SAIDA ").arg(programa),
                                  QStringLiteral("    SET SITUACAO = 'I', "), QStringLiteral("        SERIE    = :serie  "),
                                  QStringLiteral("  WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida; "),
                                  QStringLiteral(" UPDATE %1 TALVO_VEN.PEDIDO ").arg(programa),
                                  QStringLiteral("    SET DATA_IMPRESSAO_NOTA = SYSDATE "),
                                  QStringLiteral("  WHERE SEQUENCIAL_PEDIDO = :sequencial_pedido; "), QStringLiteral(" COMMIT; "),
                                  QStringLiteral(" END; ")});
    bloco->ParamByName(QStringLiteral("serie"))->SetAsString(serie->FieldByName(QStringLiteral("serie"))->AsString());
    bloco->ParamByName(QStringLiteral("sequencial_nota_saida"))->SetValue(bruto("sequencial_nota_saida"));
    bloco->ParamByName(QStringLiteral("sequencial_pedido"))->SetValue(bruto("sequencial_pedido"));
    bloco->ExecSQL();
}

// The printing object lives just for this call, so the reference it keeps to planta stays valid
// throughout.
void ImprimeNotaTremora(plugin::PrintForm& forma, const PlantaTremora& planta)
{
    NotaTremora(forma, planta).imprime();
}

} // namespace talvo::layouts
