/*
 * Prints the invoices that the calling form's query selects, one print job each, and marks them as
 * printed in the database. imprime() loops over the invoices, while nota() handles the current row
 * and then moves to the next one. Within an invoice the order is fixed: port, header, titles,
 * items, closing boxes, database update. The item pass comes before the closing because it sets
 * the page count and yields the freight type that fechamento() needs. Text goes to fixed rows and
 * columns, so a moved position has to be checked against its neighbours.
 */
#include "layouts/outgoing/U_Impressao_Nota_Saida_Ferraldo.h"

#include "layouts/outgoing/NotaSaidaFrame.h"

#include "frame/U_Rotinas.h"
#include "frame/U_RotinasBanco.h"
#include "frame/U_Utilitarios.h"
#include "platform/db/Query.h"
#include "platform/format/DateTime.h"
#include "platform/plugin/PrintForm.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

#include <QRegularExpression>

namespace talvo::layouts {

using namespace textprint;

namespace {

// Eleven items from row 25 end at row 35, which leaves row 36 for the carried total and row 37 for
// the authorisation line. Changing either number moves the items against those fixed rows.
constexpr int kItensPagina = 11;
constexpr int kPrimeiraLinhaItem = 25;
// The body-text rows carry up to 130 characters from column 2: the page reaches column 131.
constexpr int kColunas = 131;
const QString kValor = QStringLiteral("###,###,##0.00");
const QString kAutorizacao = QStringLiteral("EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32");

// Pads on the left only and never cuts: "0,00" at width 10 gets six spaces, while a text already
// wider than the field comes back whole and runs on to the right.
QString AlinhaDireita(const QString& texto, int largura)
{
    return texto.size() >= largura ? texto : QString(largura - texto.size(), u' ') + texto;
}

QString Estrelas(int n)
{
    return frame::ReplicaCaractere(u'*', n);
}

// Up to three pieces of 70 characters, each on a row of its own.
void ImprimeTresLinhas(TRDprint& rd, const QString& texto, int& linha)
{
    // The lines are joined first so that the cuts fall every 70 characters of the whole text. A
    // joined text of 150 characters gives rows of 70, 70 and 10, and whatever lies past 210 is
    // left out. An empty piece takes no row, so linha ends on the next free row for the caller.
    const QString junto = frame::JuntaLinhas(texto);
    for (int inicio : {0, 70, 140}) {
        const QString pedaco = junto.mid(inicio, 70);
        if (pedaco.isEmpty())
            continue;
        rd.ImpF(linha, 2, pedaco, comp17);
        ++linha;
    }
}

// The printer port of the invoice's billing type; no port row stops the run before the
// invoice's job opens.
void EscolhePorta(TRDprint& rd, const db::Query& notas)
{
    // Type 3 is the default. NS counts as type 4 only together with category 99, and NA as type 5
    // only with category 150; any other pairing, such as NS with 150, stays at 3.
    const QString especie = notas.FieldByName(QStringLiteral("ESPECIE"))->AsString();
    const QString categoria = notas.FieldByName(QStringLiteral("CATEGORIA_PEDIDO_NOTA"))->AsString();
    int tipo = 3;
    if (especie == u"NS" && categoria == u"99")
        tipo = 4;
    else if (especie == u"NA" && categoria == u"150")
        tipo = 5;
    auto porta = ConsultaPropria({QStringLiteral(" SELECT porta_impressora FROM TALVO_VEN.TIPO_FATURAMENTO "),
                                  QStringLiteral("  WHERE id_tipo_faturamento = :tipo_faturamento ")});
    porta->ParamByName(QStringLiteral("tipo_faturamento"))->SetValue(tipo);
    porta->Open();
    if (porta->Eof()) {
        ui::MessageDlg(QStringLiteral("Não há cadastro de porta para impressão para o tipo de faturamento."), ui::mtWarning,
                       {ui::mbOK});
        // Abort must leave the function here, because the read below needs a row to stand on.
        ui::Abort();
    }
    rd.PortaComunicacao = porta->FieldByName(QStringLiteral("porta_impressora"))->AsString();
}

// Holds references to the form's own printer and query, so it must not outlive the form. suframa_
// and paginas_ describe the invoice being printed and are set anew for each one.
class NotaFerraldo {
public:
    explicit NotaFerraldo(plugin::PrintForm& forma)
        : forma_(forma)
        , rd_(Componente(forma, QStringLiteral("RDprint")))
        , notas_(Consulta(forma, QStringLiteral("Q_Imprime_Nota")))
    {
    }

    void imprime()
    {
        rd_.OpcoesPreview.Preview = true;
        // 72 rows at six to the inch make a 12 inch sheet. The lowest fixed row in use is 69,
        // printed by rodape().
        rd_.TamanhoQteLinhas = 72;
        rd_.TamanhoQteColunas = kColunas;
        rd_.TamanhoQteLPP = Seis;
        rd_.FonteTamanhoPadrao = S10cpp;
        rd_.UsaGerenciadorImpr = true;
        AbreNotas(forma_, Canal::Tabela);
        // This loop has no Next of its own. nota() advances the cursor, and without that step the
        // same invoice would print again and again.
        while (!notas_.Eof())
            ImprimeDocumento(rd_, [this] { nota(); });
        notas_.Close();
    }

private:
    // These three readers take the row on which notas_ now stands. Anything that needs the current
    // invoice must therefore run before nota() calls Next.
    QString texto(const char* campo) const { return notas_.FieldByName(QString::fromLatin1(campo))->AsString(); }
    double valor(const char* campo) const { return notas_.FieldByName(QString::fromLatin1(campo))->AsFloat(); }
    QVariant bruto(const char* campo) const { return notas_.FieldByName(QString::fromLatin1(campo))->Value(); }
    // Reads the number from the form field and not from the query row. nota() stores NOTA_SAIDA
    // there before the first header, so header and footer both show the current invoice.
    QString numero() const
    {
        return Mascara(QStringLiteral("000000"), forma_.field(QStringLiteral("numero_nota_inicial")).toDouble());
    }
    // Ten characters is a minimum width. An amount in the millions, such as 1,234,567.89, takes
    // twelve and prints in full beyond the column.
    QString montante(double v) const { return AlinhaDireita(Mascara(kValor, v), 10); }

    void nota()
    {
        // The port belongs to the invoice's billing type, so it is chosen anew for each one and
        // has to be set before Abrir opens the job.
        EscolhePorta(rd_, notas_);
        rd_.Abrir(true);
        rd_.Setup();
        forma_.setField(QStringLiteral("numero_nota_inicial"), valor("NOTA_SAIDA"));
        cabecalho(true);
        // True only when the check is switched on, a registration exists and the issue date is not
        // later than its expiry; equal dates still count. linhaItem() then leaves the ICMS rate
        // blank. It must be set before itens() runs.
        suframa_ = valor("VALIDA_SUFRAMA") != 0 && !notas_.FieldByName(QStringLiteral("SUFRAMA"))->IsNull()
            && notas_.FieldByName(QStringLiteral("DATA_EMISSAO"))->AsDateTime()
                <= notas_.FieldByName(QStringLiteral("DATA_VALIDADE_SUFRAMA"))->AsDateTime();
        if (UtilizaSeloFiscal(forma_))
            rd_.Imp(19, 14, QStringLiteral("ESTA NF ACOMPANHA SELO FISCAL N. ") + texto("SELO_FISCAL"));
        parcelas();
        const QString tipoFrete = itens();
        fechamento(tipoFrete);
        // The update needs the keys of the current row, so it has to come before Next. After Next
        // only the job is closed, which reads nothing from the row.
        atualiza();
        notas_.Next();
        rd_.Fechar();
    }

    // The header of every page; the print time only on the first.
    void cabecalho(bool primeira)
    {
        // A customer of type E gets a zero-filled document number and ISENTO as the state
        // registration, whatever the row holds in those two fields.
        const bool estrangeiro = texto("tipo_pessoa") == u"E";
        rd_.Imp(6, 52, QStringLiteral("XX"));
        rd_.ImpF(6, 70, numero(), expandido);
        rd_.ImpF(11, 2, texto("DESCRICAO_NATUREZA_OPERACAO").left(40), comp17);
        rd_.ImpF(11, 28, Cfop(texto("CODIGO_NATUREZA_OPERACAO")), comp20);
        rd_.ImpF(14, 2, texto("NOME_CLIENTE").left(94), comp17);
        rd_.Imp(14, 53, estrangeiro ? QStringLiteral("00.000.000/0000-00")
                                    : DocumentoCliente(texto("tipo_pessoa"), texto("CGC_CLIENTE")));
        rd_.Imp(14, 73, texto("DATA_EMISSAO"));
        rd_.ImpF(16, 2, texto("ENDERECO_CLIENTE").left(77), comp17);
        rd_.ImpF(16, 49, texto("BAIRRO_CLIENTE").left(23), comp17);
        rd_.Imp(16, 62, texto("CEP_CLIENTE"));
        rd_.Imp(16, 73, texto("DATA_SAIDA"));
        rd_.Imp(18, 2, texto("CIDADE_CLIENTE"));
        rd_.ImpF(18, 38, texto("FONE_CLIENTE"), comp17);
        rd_.Imp(18, 49, texto("UF_CLIENTE"));
        rd_.Imp(18, 53, estrangeiro ? QStringLiteral("ISENTO") : texto("INSCRICAO_ESTADUAL_CLIENTE"));
        // In this Delphi-style mask nn stands for minutes, since mm would mean the month. The time
        // comes from DataServidor() and not from the invoice row.
        if (primeira)
            rd_.Imp(18, 74, format::FormatDateTime(QStringLiteral("hh:nn:ss"), frame::DataServidor()));
    }

    // Three titles to a line from row 21: date at 8, 34 and 60, value at 19, 45 and 71.
    void parcelas()
    {
        db::Query& fatura = Consulta(forma_, QStringLiteral("Q_Fatura"));
        // The query is closed before its parameter changes and then opened again, so that it
        // returns the titles of this invoice and not those of the one before.
        fatura.Close();
        fatura.ParamByName(QStringLiteral("Sequencial_Nota_Saida"))->SetValue(bruto("SEQUENCIAL_NOTA_SAIDA"));
        fatura.Open();
        int linha = 21, posicao = 0;
        for (fatura.First(); !fatura.Eof(); fatura.Next()) {
            ++posicao;
            bool abreLinha = false;
            // The fourth title resets posicao to 1 and goes to row 22, column 8; the fifth stands
            // at 8 + 26 = 34 with its value at 45. Rows 21 to 24 have room for twelve titles above
            // the first item row.
            if (posicao > 3) {
                posicao = 1;
                ++linha;
                abreLinha = true;
            }
            const QString mascara = abreLinha ? QStringLiteral("###,##0.00") : kValor;
            const QString v = frame::PreencheEsquerda(Mascara(mascara, fatura.FieldByName(QStringLiteral("valor"))->AsFloat()), 10);
            const int coluna = 8 + (posicao - 1) * 26;
            rd_.Imp(linha, coluna, fatura.FieldByName(QStringLiteral("data_vencimento"))->AsString());
            rd_.Imp(linha, coluna + 11, v);
        }
    }

    // The item rows with the carry-over; returns the freight type of the last row.
    QString itens()
    {
        db::Query& itens = Consulta(forma_, QStringLiteral("Q_Item_Nota"));
        itens.Close();
        // The form's item query runs with the text of its Ferraldo variant. The text is replaced
        // before the parameter is set, because the parameter has to belong to the new statement.
        itens.SQL().setLines(Consulta(forma_, QStringLiteral("Q_Item_Nota_Ferraldo")).SQL().lines());
        itens.ParamByName(QStringLiteral("sequencial_nota_saida"))->SetValue(bruto("sequencial_nota_saida"));
        itens.Open();
        // The rows are counted in a pass of their own, since both the break test and the "Folha"
        // line need the total before the first page ends. With 23 rows the division below gives
        // (23 + 10) / 11 = 3 pages, with 22 it gives 2, and with none it gives 0.
        int k = 0;
        for (itens.First(); !itens.Eof(); itens.Next())
            ++k;
        // A page breaks only when a further item row follows, so the sheets are whole pages of R.
        paginas_ = (k + kItensPagina - 1) / kItensPagina;
        // linha starts one row above the first item because the loop steps down before it prints.
        int linha = kPrimeiraLinhaItem - 1, naPagina = 0, pagina = 0, lidas = 0;
        double transportado = 0;
        bool transporta = false;
        const auto campo = [&itens](const char* nome) { return itens.FieldByName(QString::fromLatin1(nome)); };
        QString tipoFrete;
        for (itens.First(); !itens.Eof(); itens.Next()) {
            ++linha;
            // Runs for the first item after a page break, and only if the sum is positive. The
            // carried line then takes row 25 and pushes the page's items to rows 26 to 36.
            // Clearing the flag just below keeps it from printing twice.
            if (transporta && transportado > 0) {
                rd_.ImpF(linha, 8, QStringLiteral("DE TRANSPORTE") + frame::ReplicaCaractere(u'.', 43), comp12);
                rd_.ImpF(linha, 65, montante(transportado), comp12);
                ++linha;
            }
            transporta = false;
            ++naPagina;
            ++lidas;
            linhaItem(itens, linha);
            // The sum is not reset at a page break, so the total carried out of page 2 covers the
            // items of pages 1 and 2.
            transportado += campo("TOTAL_ITEM")->AsFloat();
            // Overwritten by each row, so the last one decides. An invoice without item rows
            // returns an empty text.
            tipoFrete = campo("tipo_frete")->AsString();
            // A page that began with the carried total still takes R item rows, so its
            // carried total may fall on the authorisation row, which is printed over it.
            if (naPagina >= kItensPagina && k > kItensPagina && lidas < k) {
                // With 23 rows the page breaks after the 11th and the 22nd. With 22 rows it breaks
                // only after the 11th, because lidas < k no longer holds at the end, and the
                // closing boxes go on that second page.
                transporta = true;
                ++linha;
                rd_.ImpF(linha, 8, QStringLiteral("A TRANSPORTAR") + frame::ReplicaCaractere(u'.', 43), comp12);
                rd_.ImpF(linha, 66, AlinhaDireita(Mascara(QStringLiteral("##,###,##0.00"), transportado), 9), comp12);
                ++pagina;
                // Must come before Novapagina, as it fills the lower part of the page being left.
                // The header and the reset of linha then belong to the new page.
                fimDePagina(pagina);
                rd_.Novapagina();
                cabecalho(false);
                linha = kPrimeiraLinhaItem - 1;
                naPagina = 0;
            }
        }
        return tipoFrete;
    }

    // Prints one row as one of four kinds, tested in this order: product, body text, type 3,
    // anything else. A row with a product code prints as a product even if it also carries body
    // text. The caller owns linha, so each kind has to fit on a single row.
    void linhaItem(db::Query& itens, int linha)
    {
        const auto campo = [&itens](const char* nome) { return itens.FieldByName(QString::fromLatin1(nome)); };
        // Leaves the amount blank unless it is above zero. Product rows do not use this helper and
        // print their total even when it is zero.
        const auto total = [&] {
            if (campo("TOTAL_ITEM")->AsFloat() > 0)
                rd_.ImpF(linha, 65, montante(campo("TOTAL_ITEM")->AsFloat()), comp12);
        };
        if (!campo("CODIGO_PRODUTO")->IsNull()) {
            // For KG the quantity moves into the description, which is cut to 20 characters to
            // make room, and the quantity column shows the net weight. Other units keep 27
            // characters of description and show the quantity itself.
            const bool kg = campo("CODIGO_UNIDADE_MEDIDA")->AsString() == u"KG";
            rd_.ImpF(linha, 2, AlinhaDireita(Mascara(QStringLiteral("#####"), campo("CODIGO_PRODUTO")->AsFloat()), 5), comp12);
            rd_.ImpF(linha, 8,
                     kg ? campo("DESCRICAO")->AsString().left(20) + QStringLiteral(" - ")
                             + Mascara(QStringLiteral("00#.###"), campo("QUANTIDADE")->AsFloat())
                        : campo("DESCRICAO")->AsString().left(27),
                     comp12);
            rd_.ImpF(linha, 31, campo("CODIGO_NATUREZA_OPERACAO")->AsString().left(25), comp12);
            rd_.ImpF(linha, 36, campo("CODIGO_CLASSIFICACAO")->AsString().left(4), comp12);
            rd_.ImpF(linha, 40, campo("CODIGO_SITUACAO_TRIBUTARIA")->AsString(), comp12);
            rd_.ImpF(linha, 44, campo("CODIGO_UNIDADE_MEDIDA")->AsString().left(3), comp12);
            rd_.ImpF(linha, 45,
                     AlinhaDireita(Mascara(QStringLiteral("##,###.000"),
                                           campo(kg ? "PESO_LIQUIDO" : "QUANTIDADE")->AsFloat()),
                                   12),
                     comp12);
            rd_.ImpF(linha, 55, AlinhaDireita(Mascara(kValor, campo("VALOR_UNITARIO")->AsFloat()), 9), comp12);
            rd_.ImpF(linha, 65, montante(campo("TOTAL_ITEM")->AsFloat()), comp12);
            if (!suframa_)
                rd_.ImpF(linha, 76, AlinhaDireita(Mascara(QStringLiteral("#0"), campo("ALIQUOTA_ICMS")->AsFloat()), 2), comp12);
        } else if (!campo("OBSERVACAO_CORPO")->IsNull()) {
            rd_.ImpF(linha, 2, frame::JuntaLinhas(campo("OBSERVACAO_CORPO")->AsString()), comp17);
            // The discount shares the total column with the item amounts. It is tested against
            // zero and not for being positive, so a negative discount prints too.
            if (campo("DESCONTO_SUFRAMA")->AsFloat() != 0)
                rd_.ImpF(linha, 65, montante(campo("DESCONTO_SUFRAMA")->AsFloat()), comp12);
        } else if (campo("TIPO")->AsFloat() == 3) {
            // The load's seal prints on the invoice of the first loaded order only.
            if (texto("ORDEM_CARREGAMENTO") == texto("MENOR_ORDEM_CARREGAMENTO")) {
                // On the load's other invoices this row stays blank, yet itens() has already
                // counted it as one of the page's eleven.
                rd_.ImpF(linha, 8, campo("DESCRICAO")->AsString().left(40), comp12);
                total();
            }
        } else {
            rd_.ImpF(linha, 8, campo("DESCRICAO")->AsString().left(40), comp12);
            total();
        }
    }

    // Fills the totals and carrier boxes, rows 47 to 56, with asterisks on a page that continues.
    // fechamento() prints the real figures in those rows on the last page, so the two must never
    // run on the same page.
    void estrelas()
    {
        for (int linha : {47, 49})
            for (int coluna : {2, 20, 36, 50, 67})
                rd_.Imp(linha, coluna, Estrelas(10));
        rd_.Imp(52, 2, Estrelas(20));
        rd_.Imp(52, 53, Estrelas(10));
        rd_.Imp(52, 63, Estrelas(2));
        rd_.Imp(52, 67, Estrelas(10));
        rd_.Imp(54, 2, Estrelas(20));
        rd_.Imp(54, 44, Estrelas(20));
        rd_.Imp(54, 63, Estrelas(2));
        rd_.Imp(54, 67, Estrelas(10));
        rd_.Imp(56, 2, Estrelas(2));
        for (int coluna : {15, 33, 44, 57, 71})
            rd_.Imp(56, coluna, Estrelas(10));
    }

    // Needs the page count from itens(). The second of three pages reads "Folha 02 / 03".
    QString folhas(int pagina) const
    {
        return QStringLiteral("Folha ") + Mascara(QStringLiteral("00"), pagina) + QStringLiteral(" / ")
            + Mascara(QStringLiteral("00"), paginas_);
    }

    void fimDePagina(int pagina)
    {
        rd_.ImpF(37, 8, kAutorizacao, comp12);
        estrelas();
        rd_.Imp(65, 13, folhas(pagina) + QStringLiteral(" - Continua..."));
        rodape();
    }

    // Closes continued pages and the last page alike. The amount is the total of the whole invoice
    // on each page, not the sum carried so far.
    void rodape()
    {
        rd_.ImpF(69, 24, texto("NOME_CLIENTE").left(60), comp17);
        rd_.Imp(69, 57, AlinhaDireita(Mascara(QStringLiteral("#0.00"), valor("valor_total")), 10));
        rd_.ImpF(69, 71, numero(), expandido);
    }

    QString documentoTransportadora() const
    {
        const QString doc = texto("cgc_transportadora");
        // A document without a digit (a placeholder typed in) prints as it stands.
        if (doc == u"." || !doc.contains(QRegularExpression(QStringLiteral("\\d"))))
            return doc;
        // Type J is formatted as a CNPJ and type F as a CPF. Any other type prints the number as
        // stored.
        if (texto("tipo_pessoa_transp") == u"J")
            return frame::FormataCNPJ(doc);
        if (texto("tipo_pessoa_transp") == u"F")
            return frame::FormataCPF(doc);
        return doc;
    }

    // Row 59: the ICMS a public body is spared, or the reduced-base notes of any other sale
    // (two fit the row; a third is not printed).
    void notaIcms()
    {
        // This branch returns before the second query, so row 59 never receives both notes. Per
        // item the reduction comes off the base first: 1000.00 with a reduction of 10 and a rate
        // of 18 gives 900.00, then 162.00. SUM returns a row even when nothing matches, so the
        // amount is tested as well as Eof.
        if (valor("VENDA_ORGAO_PUBLICO") != 0) {
            auto q = ConsultaPropria({
                QStringLiteral(" SELECT SUM(V.VALOR_ICMS) VALOR_ICMS"),
                QStringLiteral("   FROM ("),
                QStringLiteral("          SELECT ROUND(((IP.BASE_CALCULO - ROUND((IP.BASE_CALCULO * (IG.REDUCAO/100)),2)) * (IG.ALIQUOTA / 100 )),2) VALOR_ICMS"),
                QStringLiteral("            FROM TALVO_VEN.ITEM_GRUPO_ICMS IG,   "),
                QStringLiteral("                 TALVO_MAT.ESTADO ES,            "),
                QStringLiteral("                 TALVO_VEN.ITEM_SAIDA_PRODUTO IP,"),
                QStringLiteral("                 TALVO_MAT.NOTA_SAIDA NS,        "),
                QStringLiteral("                 TALVO_VEN.PEDIDO PE,            "),
                QStringLiteral("                 TALVO_FIN.CLIENTE CL,           "),
                QStringLiteral("                 TALVO_VEN.PRODUTO PR            "),
                QStringLiteral("           WHERE IP.SEQUENCIAL_NOTA_SAIDA       = :sequencial_nota_saida         "),
                QStringLiteral("             AND PR.SEQUENCIAL_PRODUTO          = IP.SEQUENCIAL_PRODUTO          "),
                QStringLiteral("             AND NS.SEQUENCIAL_NOTA_SAIDA       = IP.SEQUENCIAL_NOTA_SAIDA       "),
                QStringLiteral("             AND ES.UF                          = CL.UF                          "),
                QStringLiteral("             AND IG.SEQUENCIAL_CATEGORIA_PEDIDO = PE.SEQUENCIAL_CATEGORIA_PEDIDO "),
                QStringLiteral("             AND IG.SEQUENCIAL_GRUPO_ICMS       = PR.SEQUENCIAL_GRUPO_ICMS       "),
                QStringLiteral("             AND CL.CODIGO_CLIENTE              = NS.CODIGO_CLIENTE              "),
                QStringLiteral("             AND IG.DESTINO                     = ES.CODIGO_REGIAO_UF            "),
                QStringLiteral("             AND NS.SEQUENCIAL_PEDIDO           = PE.SEQUENCIAL_PEDIDO           "),
                QStringLiteral("             AND IG.ALIQUOTA                     > 0 "),
                QStringLiteral("        )V"),
            });
            q->ParamByName(QStringLiteral("sequencial_nota_saida"))->SetValue(bruto("sequencial_nota_saida"));
            q->Open();
            if (!q->Eof() && q->FieldByName(QStringLiteral("VALOR_ICMS"))->AsFloat() > 0)
                rd_.ImpF(59, 2,
                         QStringLiteral("Valor do ICMS descontado R$ ")
                             + Mascara(QStringLiteral("#,###,##0.00"), q->FieldByName(QStringLiteral("VALOR_ICMS"))->AsFloat()),
                         comp12);
            return;
        }
        // The joins repeat each tax row once per matching item, and DISTINCT removes those repeats
        // before the sum. One base of 1000.00 at 18 joined to three items thus adds up to 1000.00
        // and not 3000.00.
        auto q = ConsultaPropria({
            QStringLiteral(" SELECT V.ALIQUOTA,"),
            QStringLiteral("        'Base C.Reduz.' || V.aliquota || '%.R$' OBSERVACAO, "),
            QStringLiteral("        SUM(V.BASE_CALCULO) BASE_CALCULO"),
            QStringLiteral("   FROM ("),
            QStringLiteral("          SELECT DISTINCT TRIBUTACAO_SAIDA.ALIQUOTA,TRIBUTACAO_SAIDA.BASE_CALCULO"),
            QStringLiteral("            FROM TALVO_VEN.ITEM_GRUPO_ICMS,"),
            QStringLiteral("                 TALVO_MAT.ESTADO,"),
            QStringLiteral("                 TALVO_VEN.ITEM_SAIDA_PRODUTO,"),
            QStringLiteral("                 TALVO_MAT.NOTA_SAIDA,"),
            QStringLiteral("                 TALVO_VEN.PEDIDO,"),
            QStringLiteral("                 TALVO_FIN.CLIENTE,"),
            QStringLiteral("                 TALVO_VEN.PRODUTO,"),
            QStringLiteral("                 TALVO_FIS.TRIBUTACAO_SAIDA "),
            QStringLiteral("           WHERE ITEM_SAIDA_PRODUTO.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida"),
            QStringLiteral("             AND PRODUTO.SEQUENCIAL_PRODUTO                  = ITEM_SAIDA_PRODUTO.SEQUENCIAL_PRODUTO "),
            QStringLiteral("             AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA            = ITEM_SAIDA_PRODUTO.SEQUENCIAL_NOTA_SAIDA "),
            QStringLiteral("             AND ESTADO.UF                                   = CLIENTE.UF "),
            QStringLiteral("             AND ITEM_GRUPO_ICMS.SEQUENCIAL_CATEGORIA_PEDIDO = PEDIDO.SEQUENCIAL_CATEGORIA_PEDIDO "),
            QStringLiteral("             AND ITEM_GRUPO_ICMS.SEQUENCIAL_GRUPO_ICMS       = PRODUTO.SEQUENCIAL_GRUPO_ICMS "),
            QStringLiteral("             AND CLIENTE.CODIGO_CLIENTE                      = NOTA_SAIDA.CODIGO_CLIENTE "),
            QStringLiteral("             AND ITEM_GRUPO_ICMS.DESTINO                     = ESTADO.CODIGO_REGIAO_UF "),
            QStringLiteral("             AND NOTA_SAIDA.SEQUENCIAL_PEDIDO                = PEDIDO.SEQUENCIAL_PEDIDO "),
            QStringLiteral("             AND RTRIM(TRIBUTACAO_SAIDA.OBSERVACOES) IS NOT NULL "),
            QStringLiteral("             AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA            = TRIBUTACAO_SAIDA.SEQUENCIAL_NOTA_SAIDA "),
            QStringLiteral("             AND TRIBUTACAO_SAIDA.ALIQUOTA > 0 "),
            QStringLiteral("             AND ITEM_GRUPO_ICMS.REDUCAO   > 0 "),
            QStringLiteral("        )V GROUP BY ALIQUOTA "),
        });
        q->ParamByName(QStringLiteral("sequencial_nota_saida"))->SetValue(bruto("sequencial_nota_saida"));
        q->Open();
        // Minus one marks that nothing has printed yet. The first note gets offset 0, with text at
        // column 2 and base at 15; the second gets 25, so columns 27 and 40. A third would get 50
        // and ends the loop.
        int deslocamento = -1;
        for (q->First(); !q->Eof(); q->Next()) {
            deslocamento = deslocamento < 0 ? 0 : deslocamento + 25;
            if (deslocamento > 25)
                break;
            rd_.ImpF(59, 2 + deslocamento, q->FieldByName(QStringLiteral("observacao"))->AsString(), comp17);
            rd_.ImpF(59, 15 + deslocamento, montante(q->FieldByName(QStringLiteral("base_calculo"))->AsFloat()), comp17);
        }
    }

    void fechamento(const QString& tipoFrete)
    {
        // linha is the next free row below the ICMS note. Observations start at row 60 and push
        // the classification codes further down.
        int linha = 59;
        notaIcms();
        ++linha;
        db::Query& observacao = Consulta(forma_, QStringLiteral("Q_Observacao"));
        observacao.Close();
        observacao.SQL().Clear();
        observacao.SQL().setLines(Consulta(forma_, QStringLiteral("Q_Observacao_MetodoC")).SQL().lines());
        observacao.ParamByName(QStringLiteral("sequencial_nota_saida"))->SetValue(bruto("sequencial_nota_saida"));
        observacao.Open();
        // Observations print only when the product total differs from the ICMS base. The query is
        // opened in either case.
        if (valor("total_produtos") != valor("BASE_ICMS"))
            for (observacao.First(); !observacao.Eof(); observacao.Next())
                ImprimeTresLinhas(rd_, observacao.FieldByName(QStringLiteral("OBSERVACAO"))->AsString(), linha);
        // The last page of a longer invoice gets the authorisation here, and the earlier ones got
        // theirs from fimDePagina(). A one-page invoice goes without it.
        if (paginas_ > 1)
            rd_.Imp(37, 8, kAutorizacao);
        // Works with the freight type of the last item row, while the carrier box below prints the
        // invoice row's own tipo_frete.
        ReabreParametrosEFrete(forma_, bruto("sequencial_nota_saida"), tipoFrete);

        rd_.Imp(47, 3, montante(valor("BASE_ICMS")));
        rd_.Imp(47, 20, montante(valor("IMPOSTO_ICMS")));
        rd_.Imp(47, 70, montante(valor("total_produtos")));
        // When FreteEmBranco() says so, a literal zero prints whatever the frete field holds.
        rd_.Imp(49, 3, FreteEmBranco(forma_) ? AlinhaDireita(QStringLiteral("0,00"), 10) : montante(valor("frete")));
        rd_.Imp(49, 36, montante(valor("despesas_acessorias")));
        rd_.Imp(49, 50, montante(valor("VALOR_TOTAL_IPI")));
        rd_.Imp(49, 70, montante(valor("valor_total")));

        rd_.Imp(52, 2, texto("razao_social_transportadora"));
        rd_.Imp(52, 50, texto("tipo_frete"));
        rd_.ImpF(52, 53, texto("PLACA_VEICULO"), comp12);
        rd_.Imp(52, 65, documentoTransportadora());
        rd_.Imp(54, 2, texto("endereco_transportadora"));
        rd_.Imp(54, 44, texto("cidade_transportadora"));
        rd_.Imp(54, 63, texto("uf_transportadora"));
        // A registration of "0" counts as none, so the box stays empty just as it does for an
        // empty field.
        const QString ie = texto("inscricao_estadual_transp");
        if (!ie.isEmpty() && ie != u"0")
            rd_.Imp(54, 66, ie);
        rd_.Imp(56, 6, texto("quantidade_volumes"));
        rd_.Imp(56, 19, texto("especie_volumes"));
        rd_.Imp(56, 33, texto("marca"));
        // The gross weight is for customers of type E only. The net weight beside it prints for
        // all.
        if (texto("tipo_pessoa") == u"E")
            rd_.Imp(56, 56, AlinhaDireita(Mascara(QStringLiteral("###.00"), valor("peso_bruto")), 10));
        rd_.Imp(56, 70, AlinhaDireita(Mascara(QStringLiteral("###.00"), valor("peso_liquido")), 10));
        rd_.ImpF(57, 13,
                 QStringLiteral("Vendedor: ") + texto("NOME_FANTASIA_REPRESENTANTE").left(30) + texto("FONE_REPRESENTANTE"),
                 comp17);
        rd_.ImpF(58, 7, texto("Numero_Pedido"), comp17);
        rd_.ImpF(58, 28, texto("codigo_representante"), comp17);
        rd_.Imp(58, 35, QStringLiteral("Seq.") + Mascara(QStringLiteral("000"), valor("ORDEM_CARREGAMENTO")));

        if (paginas_ > 1) {
            rd_.Imp(65, 13, folhas(paginas_));
            ++linha;
        }
        auto q = ConsultaPropria({QStringLiteral(" SELECT /*PRG#6197*/ DISTINCT CF.Codigo_Classificacao Codigo_Classificacao, "),
                                  QStringLiteral("        CF.CODIGO_NCM Classificacao_Fiscal "),
                                  QStringLiteral("   FROM Talvo_Fis.Classificacao_Fiscal CF, "),
                                  QStringLiteral("        TALVO_VEN.PRODUTO P, "),
                                  QStringLiteral("        TALVO_VEN.ITEM_SAIDA_PRODUTO NS "),
                                  QStringLiteral("  WHERE CF.Id_Classificacao_Fiscal          = P.Id_Classificacao_Fiscal "),
                                  QStringLiteral("    AND P.Sequencial_Produto                = NS.Sequencial_Produto "),
                                  QStringLiteral("    AND NS.SEQUENCIAL_NOTA_SAIDA            = :SEQ_NOTA ")});
        q->ParamByName(QStringLiteral("SEQ_NOTA"))->SetValue(bruto("SEQUENCIAL_NOTA_SAIDA"));
        q->Open();
        // Four codes fit a row, at columns 2, 18, 34 and 50. The fifth opens a second row, so the
        // sixth stands at 2 + (5 % 4) * 16 = 18. Codes after the eighth are read but not printed.
        int lidas = 0;
        for (q->First(); !q->Eof(); q->Next()) {
            ++lidas;
            if (lidas == 5)
                ++linha;
            if (lidas <= 8)
                rd_.ImpF(linha, 2 + ((lidas - 1) % 4) * 16,
                         q->FieldByName(QStringLiteral("Codigo_Classificacao"))->AsString() + QStringLiteral("-")
                             + q->FieldByName(QStringLiteral("Classificacao_Fiscal"))->AsString(),
                         comp17);
        }
        rodape();
    }

    // Marks the invoice printed with its company's series ("1" when the company does not
    // number its invoices); an invoice already printed is left as it is.
    void atualiza()
    {
        auto serie = ConsultaPropria({QStringLiteral("select controla_numeracao_nota, serie from talvo_ven.parametros "),
                                      QStringLiteral(" where codigo_empresa = :empresa ")});
        serie->ParamByName(QStringLiteral("empresa"))->SetValue(bruto("codigo_empresa"));
        serie->Open();
        // Leaving here means that a reprint changes neither the stored series nor the order's
        // print date.
        if (texto("SITUACAO") == u"I")
            return;
        const bool controla = serie->FieldByName(QStringLiteral("controla_numeracao_nota"))->AsFloat() != 0;
        // Both updates and the COMMIT travel in one block, so the invoice's status and the order's
        // print date are committed together.
        auto bloco = ConsultaPropria({QStringLiteral(" BEGIN "), QStringLiteral(" UPDATE TALVO_MAT.NOTA_SAIDA "),
                                      QStringLiteral("    SET SITUACAO = 'I', "), QStringLiteral("        SERIE    = :serie  "),
                                      QStringLiteral("  WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida; "),
                                      QStringLiteral(" UPDATE TALVO_VEN.PEDIDO "),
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
    bool suframa_ = false;
    // Stays valid from itens() until the next invoice. fechamento() treats a count above 1 as a
    // continued invoice.
    int paginas_ = 0;
};

} // namespace

// The NotaFerraldo object is a temporary that lives just for this statement, so its references to
// the form end with the call.
void ImprimeNotaSaidaFerraldo(void* formVariable)
{
    NotaFerraldo(FormaChamadora(formVariable, kNotaFaturada)).imprime();
}

} // namespace talvo::layouts
