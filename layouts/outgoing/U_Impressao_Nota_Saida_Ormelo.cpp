/*
 * Prints the selected invoices on a 72 by 170 form, one page after another in a single job. After
 * the print dialog, imprime() sets up the printer component, opens the invoice query and calls
 * nota() until the query runs out. For each invoice nota() settles the number, prints header,
 * items and footer in that order, updates the invoice and moves the query on. The methods share
 * the current row of notas_, the item query that itens() opens and rodape() still reads, and the
 * number, which is kept in a field of the calling window.
 */
#include "layouts/outgoing/U_Impressao_Nota_Saida_Ormelo.h"

#include "layouts/outgoing/NotaSaidaFrame.h"

#include "frame/U_DataModule_Library.h"
#include "frame/U_RotinasBanco.h"
#include "frame/U_Rotinas.h"
#include "frame/U_Utilitarios.h"
#include "platform/db/Query.h"
#include "platform/plugin/PrintForm.h"
#include "platform/ui/Dialogs.h"

#include <optional>

namespace talvo::layouts {

using namespace textprint;

namespace {

const QString kValor = QStringLiteral("###,###,##0.00");
// Exactly twelve characters long, the width to which the tax lines from row 57 are formatted.
const QString kResumo = QStringLiteral("#,###,##0.00");

// Holds references to the window's form, printer component and queries and owns none of them, so
// an object must not outlive the call it was made for.
class NotaOrmelo {
public:
    // The component and both queries are looked up by name in the calling window; their settings,
    // text and position are therefore shared with that window.
    explicit NotaOrmelo(plugin::PrintForm& forma)
        : forma_(forma)
        , rd_(Componente(forma, QStringLiteral("RDprint")))
        , notas_(Consulta(forma, QStringLiteral("Q_Imprime_Nota")))
        , itens_(Consulta(forma, QStringLiteral("Q_Item_Nota")))
    {
    }

    // Runs the whole job: dialog, printer geometry, invoice query, one nota() per row, then closes
    // the query and the printer.
    void imprime()
    {
        // Read once per run; itens() uses it to choose the text of the item query.
        calculo_ = frame::ValorConfiguracao(QStringLiteral("calculo_faturamento")).toString();
        // A cancelled dialog leaves here, before the printer is opened and before an invoice is
        // numbered or updated.
        if (!DialogoImpressora(forma_, QStringLiteral("PrintDialog1")).Execute())
            return;
        // The form's own geometry: what another layout left on the shared component
        // would misplace every cell.
        rd_.TamanhoQteLinhas = 72;
        rd_.TamanhoQteColunas = 170;
        rd_.TamanhoQteLPP = Seis;
        rd_.FonteTamanhoPadrao = S20cpp;
        rd_.UsaGerenciadorImpr = true;
        rd_.Abrir();
        // The query is opened inside the same wrapper that the invoices are printed in, after the
        // printer has been opened.
        ImprimeDocumento(rd_, [this] { AbreNotas(forma_, Canal::Tabela); });
        // The loop does not move the query itself: nota() ends with notas_.Next(), and a way out
        // of nota() that skipped it would print the same invoice again without end.
        while (!notas_.Eof())
            ImprimeDocumento(rd_, [this] { nota(); });
        notas_.Close();
        rd_.Fechar();
    }

private:
    // This and the next two helpers read the current row of notas_, so after Next() they already
    // speak of the following invoice.
    QString texto(const char* campo) const { return notas_.FieldByName(QString::fromLatin1(campo))->AsString(); }
    double valor(const char* campo) const { return notas_.FieldByName(QString::fromLatin1(campo))->AsFloat(); }
    QVariant bruto(const char* campo) const { return notas_.FieldByName(QString::fromLatin1(campo))->Value(); }
    // Read from the window's field at each use and not kept in a member, so header, update and
    // footer see the number that nota() has just stored there.
    double numero() const { return forma_.field(QStringLiteral("numero_nota_inicial")).toDouble(); }
    // Above zero, the number in the window is used and counted on from invoice to invoice;
    // otherwise each invoice draws its number from the company's counter.
    bool controla() const { return forma_.field(QStringLiteral("controla_formulario")).toDouble() > 0; }
    QString montante(const char* campo) const { return Mascara(kValor, valor(campo)); }
    double parametro(const char* nome) const
    {
        return Consulta(forma_, QStringLiteral("Q_Parametros")).FieldByName(QString::fromLatin1(nome))->AsFloat();
    }
    // The window's item text of other methods has no NCM and no products total: their
    // cells stay empty instead of the run stopping on the missing column.
    QString item(const char* campo) const
    {
        const db::Field* f = itens_.FindField(QString::fromLatin1(campo));
        return f ? f->AsString() : QString();
    }
    // Keeps a missing column apart from a zero amount: nullopt leads to an empty cell, while 0
    // would be printed as an amount.
    std::optional<double> itemValor(const char* campo) const
    {
        const db::Field* f = itens_.FindField(QString::fromLatin1(campo));
        if (!f)
            return std::nullopt;
        return f->AsFloat();
    }

    // Handles one invoice from its number to the page break. The number has to be settled first
    // because cabecalho() prints it, and the row may move on only after the update, which works on
    // the current invoice.
    void nota()
    {
        // Declared outside the block so that it lives until nota() returns, past AtualizaNotaC;
        // inside the block it would be destroyed as soon as the number was drawn.
        std::optional<NumeroFormulario> sorteio;
        if (!controla()) {
            sorteio.emplace(frame::Data_Base());
            forma_.setField(QStringLiteral("numero_nota_inicial"), sorteio->proximo(bruto("Codigo_Empresa")));
        }
        // The outer join on the order keeps an invoice that has no order: the row still comes
        // back, with an empty sales region.
        auto pedido = ConsultaPropria({QStringLiteral("select cp.categoria_serosa, p.sequencial_regiao_venda, n.tipo_frete"),
                                       QStringLiteral("  from talvo_mat.nota_saida n, talvo_ven.categoria_pedido cp, talvo_ven.pedido p"),
                                       QStringLiteral(" where n.sequencial_nota_saida = :sequencial_nota_saida"),
                                       QStringLiteral("   and cp.sequencial_categoria_pedido = n.sequencial_categoria_pedido"),
                                       QStringLiteral("   and n.sequencial_pedido = p.sequencial_pedido (+)")});
        pedido->ParamByName(QStringLiteral("sequencial_nota_saida"))->SetValue(bruto("sequencial_nota_saida"));
        pedido->Open();
        // These three are set anew for each invoice before anything is printed, since the header,
        // item and footer methods take no arguments and would otherwise work with the previous
        // invoice's values.
        serosa_ = pedido->FieldByName(QStringLiteral("categoria_serosa"))->AsFloat() == 1;
        regiao_ = pedido->FieldByName(QStringLiteral("sequencial_regiao_venda"))->AsString();
        tipoFreteNota_ = pedido->FieldByName(QStringLiteral("tipo_frete"))->AsString();

        // The order counts: rodape() takes the freight type from the item query, which is opened
        // for this invoice by itens().
        cabecalho();
        itens();
        rodape();
        // Runs in both numbering modes, after the three blocks are composed and with the same
        // number they printed.
        AtualizaNotaC(forma_, numero());
        // Counts on for the next invoice: if the window held 1200 for this one, the next is
        // printed as 1201. A drawn number needs no step, as the next invoice draws its own.
        if (controla())
            forma_.setField(QStringLiteral("numero_nota_inicial"), numero() + 1);
        // Moving on before the page break shows whether another invoice follows, so the last one
        // does not leave a blank page behind it.
        notas_.Next();
        if (!notas_.Eof())
            rd_.Novapagina();
    }

    // Fills the upper part of the form, rows 7 to 26, at fixed cells from the current invoice row.
    void cabecalho()
    {
        // Settings 1 and 3 cross the box on row 8; with another value it stays blank.
        const double tipoNota = parametro("imprime_tipo_nota");
        if (tipoNota == 1 || tipoNota == 3)
            rd_.Imp(8, 105, QStringLiteral("XX"));
        // Padded to six digits, so 1234 appears as 001234; rodape() repeats it in the same shape
        // on row 68.
        rd_.ImpF(7, 148, Mascara(QStringLiteral("000000"), numero()), expandido);
        // Forty characters from column 5 end before the operation code in column 48, however long
        // the description is.
        rd_.ImpF(14, 5, texto("DESCRICAO_NATUREZA_OPERACAO").left(40), comp17);
        rd_.Imp(14, 48, texto("CODIGO_NATUREZA_OPERACAO"));
        rd_.Imp(17, 5, texto("NOME_CLIENTE"));
        rd_.Imp(17, 115, DocumentoCliente(texto("TIPO_PESSOA"), texto("CGC_CLIENTE")));
        rd_.Imp(17, 150, texto("DATA_EMISSAO"));
        rd_.Imp(19, 5, texto("ENDERECO_CLIENTE"));
        rd_.Imp(19, 85, texto("BAIRRO_CLIENTE"));
        rd_.Imp(19, 128, texto("CEP_CLIENTE"));
        rd_.Imp(19, 150, texto("DATA_SAIDA"));
        rd_.Imp(21, 5, texto("CIDADE_CLIENTE"));
        rd_.Imp(21, 70, texto("FONE_CLIENTE"));
        rd_.Imp(21, 98, texto("UF_CLIENTE"));
        // A type other than J, an empty one included, prints ISENTO even if the customer has a
        // state registration on file.
        rd_.Imp(21, 120, texto("TIPO_PESSOA") != u"J" ? QStringLiteral("ISENTO") : texto("INSCRICAO_ESTADUAL_CLIENTE"));
        if (UtilizaSeloFiscal(forma_))
            rd_.Imp(24, 9, QStringLiteral("ESTA NF ACOMPANHA SELO FISCAL N. ") + texto("SELO_FISCAL"));
        // The heading is written by the program and appears even when the item query has no NCM
        // column and the cells below stay empty.
        rd_.Imp(26, 65, QStringLiteral("NCM"));
    }

    // Prints the items from row 28, then the promotional discount block if there is one, then the
    // notes. It leaves the item query open for rodape().
    void itens()
    {
        // Closed first because its text may be replaced and its parameter is about to be bound to
        // another invoice.
        itens_.Close();
        // For these two methods the text of Q_Item_Nota_MetodoC is copied into the item query.
        // This has to come before the parameter is bound, as the parameter belongs to the text
        // that will be opened.
        if (calculo_ == u"METODO_C" || calculo_ == u"METODO_F")
            itens_.SQL().setLines(Consulta(forma_, QStringLiteral("Q_Item_Nota_MetodoC")).SQL().lines());
        itens_.ParamByName(QStringLiteral("sequencial_nota_saida"))->SetValue(bruto("sequencial_nota_saida"));
        itens_.Open();
        // With IPI printed, the columns from the weight onward move left to make room for the rate
        // in 148 and the amount in 154: the item total starts in 127 instead of 147.
        const bool ipi = parametro("imprime_ipi_nota") == 1;
        const auto campo = [this](const char* nome) { return itens_.FieldByName(QString::fromLatin1(nome)); };
        // linha is the next free row and n the number of items; both are kept because the blocks
        // below take their row from the count.
        int linha = 28, n = 0;
        for (itens_.First(); !itens_.Eof(); itens_.Next()) {
            rd_.Imp(linha, 5, Mascara(QStringLiteral("#######"), campo("CODIGO_PRODUTO")->AsFloat(), 7));
            rd_.Imp(linha, 15, campo("DESCRICAO")->AsString().left(40));
            // Read through item(), so an item text without this column leaves the cell empty; the
            // columns read through campo are expected in both texts.
            rd_.Imp(linha, 60, RetRec(item("CODIGO_NCM"), 8));
            rd_.Imp(linha, ipi ? 70 : 77, Mascara(QStringLiteral("#,###,###.000"), campo("PESO_LIQUIDO")->AsFloat(), 12));
            rd_.Imp(linha, ipi ? 86 : 92, campo("CODIGO_SITUACAO_TRIBUTARIA")->AsString());
            rd_.Imp(linha, ipi ? 92 : 97, campo("CODIGO_UNIDADE_MEDIDA")->AsString().left(3));
            rd_.Imp(linha, ipi ? 95 : 105, Mascara(QStringLiteral("00#.###"), campo("QUANTIDADE")->AsFloat(), 7));
            rd_.Imp(linha, ipi ? 103 : 121, Mascara(kValor, campo("VALOR_UNITARIO")->AsFloat(), 10));
            rd_.Imp(linha, ipi ? 127 : 147, Mascara(kValor, campo("TOTAL_ITEM")->AsFloat(), 10));
            rd_.Imp(linha, ipi ? 142 : 159, Mascara(QStringLiteral("##0.00"), campo("ALIQUOTA_ICMS")->AsFloat()));
            if (ipi) {
                rd_.Imp(linha, 148, Mascara(QStringLiteral("##0.00"), campo("ALIQUOTA_IPI")->AsFloat()));
                rd_.Imp(linha, 154, frame::PreencheEsquerda(Mascara(QStringLiteral("##0.00"), campo("VALOR_IPI")->AsFloat()), 8));
            }
            ++linha;
            ++n;
        }
        // Ten items have no row of their own: the block follows the last item.
        const double desconto = valor("DESCONTO_PROMOCIONAL");
        if (desconto > 0) {
            if (n <= 9)
                linha = 35;
            else if (n == 11 || n == 12)
                linha = 36;
            else if (n >= 13)
                linha = 37;
            // Without the products total the labels of the discount block are still printed, with
            // the subtotal and discount amounts left blank.
            const std::optional<double> total = itemValor("TOTAL_PRODUTOS");
            // The factor is applied to the products total: for 200.00 and a discount of 5 percent,
            // quantia(1) gives 200.00 and quantia(0.05) gives 10.00.
            const auto quantia = [&total](double fator) { return total ? Mascara(kValor, *total * fator, 10) : QString(); };
            rd_.Imp(linha, 121, QStringLiteral("SUBTOTAL.........: "));
            rd_.Imp(linha, 147, quantia(1));
            rd_.Imp(linha + 1, 121, QStringLiteral("DESCONTO (") + Mascara(QStringLiteral("##0.00"), desconto) + QStringLiteral("%) :"));
            rd_.Imp(linha + 1, 147, quantia(desconto / 100));
            rd_.Imp(linha + 2, 147, QStringLiteral("................. "));
            rd_.Imp(linha + 3, 121, QStringLiteral("VALOR TOTAL......: "));
            // Taken from the invoice's stored total and not worked out from the two amounts above.
            rd_.Imp(linha + 3, 147, Mascara(kValor, valor("valor_total"), 10));
            linha += 4;
        }
        // Sets the row where the notes begin: 39 for up to nine, eleven or twelve items, 41 from
        // thirteen. Ten items match neither case and keep the running row, which is 28 + 10 = 38,
        // or 42 after a discount block.
        if (n <= 9 || n == 11 || n == 12)
            linha = 39;
        else if (n >= 13)
            linha = 41;
        AbreObservacao(forma_, bruto("sequencial_nota_saida"));
        // The invoice's own body text goes first and a null one is skipped; the rows of
        // Q_Observacao follow.
        if (!notas_.FieldByName(QStringLiteral("OBSERVACOES_CORPO"))->IsNull())
            ImprimeEmPedacos(rd_, texto("OBSERVACOES_CORPO"), linha, 9, 150, 3);
        db::Query& observacao = Consulta(forma_, QStringLiteral("Q_Observacao"));
        for (observacao.First(); !observacao.Eof(); observacao.Next())
            ImprimeEmPedacos(rd_, observacao.FieldByName(QStringLiteral("observacao"))->AsString(), linha, 9, 139, 3);
    }

    // Prints everything below the items. The queries for parameters, freight, weight and company
    // are brought to this invoice first, because the cells and tributacao() read from them.
    void rodape()
    {
        const QVariant sequencial = bruto("sequencial_nota_saida");
        // The freight type comes from the item query, so this depends on itens() having run for
        // the same invoice.
        ReabreParametrosEFrete(forma_, sequencial, itens_.FieldByName(QStringLiteral("tipo_frete"))->AsString());
        // Closed, bound and opened again for each invoice; a query left open would go on giving
        // the previous invoice's weight.
        db::Query& peso = Consulta(forma_, QStringLiteral("Q_PesoNota"));
        peso.Close();
        peso.ParamByName(QStringLiteral("sequencial_nota_saida"))->SetValue(sequencial);
        peso.Open();
        db::Query& empresa = Consulta(forma_, QStringLiteral("Q_PesquisaEmpresa"));
        empresa.Close();
        empresa.ParamByName(QStringLiteral("codigo_empresa"))->SetValue(bruto("Codigo_Empresa"));
        empresa.ParamByName(QStringLiteral("sequencial_nota_saida"))->SetValue(sequencial);
        empresa.Open();
        // Companies of this branch keep their own ICMS figures beside a tax substitution and get
        // three extra lines of text further down.
        const bool sabao = frame::RamoAtividadeEmpresa(valor("Codigo_Empresa")) == u"SOAP";
        const bool ipi = parametro("imprime_ipi_nota") == 1;

        if (!notas_.FieldByName(QStringLiteral("OBSERVACOES"))->IsNull())
            rd_.Imp(43, 45, texto("OBSERVACOES"));
        const QString zero = QStringLiteral("0,00");
        // With a substitution base, the invoice's own ICMS is shown as zero. A substitution base
        // of 500 prints 0,00 in columns 26 and 60 and the 500 in column 85, unless the company is
        // of the SOAP branch.
        const bool semIcmsProprio = valor("BASE_ICMS_SUBSTITUICAO") > 0 && !sabao;
        rd_.Imp(45, 26, semIcmsProprio ? zero : montante("BASE_ICMS"));
        // The tax has one condition more than the base: with DESTACA_ICMS other than 1 the base is
        // printed but the tax shows 0,00.
        rd_.Imp(45, 60, semIcmsProprio || valor("DESTACA_ICMS") != 1 ? zero : montante("IMPOSTO_ICMS"));
        rd_.Imp(45, 85, montante("BASE_ICMS_SUBSTITUICAO"));
        rd_.Imp(45, ipi ? 116 : 120, montante("IMPOSTO_ICMS_SUBSTITUICAO"));
        rd_.Imp(45, 148, montante("TOTAL_PRODUTOS"));
        // The freight amount is shown for invoices whose category has the serosa flag; others
        // print 0,00 here even when FRETE holds an amount.
        rd_.Imp(47, 26, serosa_ ? montante("FRETE") : zero);
        rd_.Imp(47, 60, zero);
        rd_.Imp(47, 85, montante("DESPESAS_ACESSORIAS"));
        rd_.Imp(47, ipi ? 116 : 120, montante("VALOR_TOTAL_IPI"));
        rd_.Imp(47, 148, montante("VALOR_TOTAL"));

        rd_.Imp(50, 9, texto("RAZAO_SOCIAL_TRANSPORTADORA"));
        rd_.Imp(50, 94, texto("TIPO_FRETE"));
        rd_.ImpF(50, 103, texto("PLACA_VEICULO"), comp12);
        rd_.Imp(50, 138, texto("CGC_TRANSPORTADORA"));
        rd_.Imp(52, 9, texto("ENDERECO_TRANSPORTADORA"));
        rd_.Imp(52, 79, texto("CIDADE_TRANSPORTADORA"));
        rd_.Imp(52, 124, texto("UF_TRANSPORTADORA"));
        rd_.Imp(52, 138, texto("INSCRICAO_ESTADUAL_TRANSP"));
        rd_.Imp(54, 20, texto("QUANTIDADE_VOLUMES"));
        // Trimmed before the test, so a kind made of blanks also becomes DIVERSOS.
        rd_.Imp(54, 34, texto("ESPECIE_VOLUMES").trimmed().isEmpty() ? QStringLiteral("DIVERSOS") : texto("ESPECIE_VOLUMES"));
        rd_.Imp(54, 130, Mascara(QStringLiteral("###.000"), valor("PESO_BRUTO")));
        const double pesoNota = peso.FieldByName(QStringLiteral("peso_liquido"))->AsFloat();
        // The weight from Q_PesoNota wins when it is above zero; with 0 there and 812.5 on the
        // invoice, 812.5 is printed.
        rd_.Imp(54, 152, Mascara(QStringLiteral("###.000"), pesoNota > 0 ? pesoNota : valor("PESO_LIQUIDO")));

        // From here the rows are not fixed: tributacao() returns the next free one and each
        // optional line below moves it on.
        int linha = tributacao(empresa);

        // The inner sums always give one row, holding nulls when nothing matches, as for a company
        // other than 6. The outer condition drops a null or zero tax, so Eof() alone tells whether
        // there is a base to print.
        auto base = ConsultaPropria({QStringLiteral("SELECT *"),
                                     QStringLiteral("  FROM(SELECT SUM(base_calculo) base_calculo,"),
                                     QStringLiteral("              SUM(t.imposto_debitado) imposto_debitado"),
                                     QStringLiteral("         FROM talvo_mat.nota_saida n,"),
                                     QStringLiteral("              talvo_fis.tributacao_saida t"),
                                     QStringLiteral("        WHERE n.sequencial_nota_saida = t.sequencial_nota_saida"),
                                     QStringLiteral("          AND t.codigo_tipo_imposto   = 1"),
                                     QStringLiteral("          AND n.codigo_empresa        = 6"),
                                     QStringLiteral("          AND n.sequencial_nota_saida = :sequencial_nota_saida"),
                                     QStringLiteral(")WHERE imposto_debitado > 0")});
        base->ParamByName(QStringLiteral("sequencial_nota_saida"))->SetValue(sequencial);
        base->Open();
        if (!base->Eof())
            rd_.Imp(linha++, 10, QStringLiteral("BASE ICMS(R$ ")
                                     + Mascara(QStringLiteral("##,###,##0.00"), base->FieldByName(QStringLiteral("base_calculo"))->AsFloat())
                                     + u')');
        if (sabao) {
            rd_.Imp(linha++, 10, QStringLiteral("O DESTINATARIO DEVERA, COM RELACAO AS OPERACOES C/ MERCADORIAS RECEBIDAS"));
            rd_.Imp(linha++, 10, QStringLiteral("COM IMPOSTO RETIDO, ESCRITURAR O DOCUMENTO FISCAL NOS TERMOS DO ARTIGO 278"));
            rd_.Imp(linha++, 10, QStringLiteral("DO RICMS."));
        }
        rd_.Imp(linha++, 10, QStringLiteral("FAVOR DEVOLVER O CANHOTO CARIMBADO E ASSINADO POR EXTENSO E DATADO."));
        // Order number, sales region and order date share one row, which is why linha is not
        // advanced between them.
        rd_.Imp(linha, 10, QStringLiteral("Pedido No. - ") + texto("Numero_Pedido"));
        rd_.Imp(linha, 33, QStringLiteral(" - ") + regiao_);
        rd_.Imp(linha, 38, QStringLiteral(" - ") + texto("data_pedido"));

        rd_.ImpF(68, 107, Mascara(QStringLiteral("000000"), numero()), expandido);
        // Company 60 gets the order number a second time, below the repeated invoice number.
        if (valor("Codigo_Empresa") == 60)
            rd_.Imp(69, 115, QStringLiteral("Pedido No. - ") + texto("Numero_Pedido"));
    }

    // From row 57: the transport-service lines of a company with a freight base, or the
    // ICMS summary; returns the row after the last one printed.
    int tributacao(db::Query& empresa)
    {
        // A percentage other than zero rules out the tax summary below. A positive one prints the
        // transport lines if freight is to be printed; a negative one prints nothing, and row 57
        // is returned as still free.
        const double p = parametro("PERCENTUAL_BASE");
        const bool imprimeFrete = parametro("imprime_frete_nota") == 1;
        const double a = Consulta(forma_, QStringLiteral("Q_Frete")).FieldByName(QStringLiteral("ALIQUOTA_ICMS"))->AsFloat();
        const double frete = valor("FRETE");
        const auto L = [](double v) { return Mascara(kResumo, v, 12); };
        int linha = 57;
        if (p != 0) {
            if (p > 0 && imprimeFrete) {
                rd_.Imp(linha++, 10, QStringLiteral("SERVICO DE TRANSPORTE(CONV.ICMS No 25/90 CLAUSULA 2a)"));
                rd_.Imp(linha++, 10, QStringLiteral("VALOR DA PRESTACAO R$        ") + L(frete));
                // The base and the tax to be withheld appear when the company's state differs from
                // the invoice's; within one state the value of the service stands alone.
                if (empresa.FieldByName(QStringLiteral("UF_EMPRESA"))->AsString()
                    != empresa.FieldByName(QStringLiteral("UF_NOTA"))->AsString()) {
                    // With p = 80, freight 1000 and a rate of 12, the base is 800 and the tax to
                    // be withheld is 96.
                    const double base = p * frete / 100;
                    rd_.Imp(linha++, 10, QStringLiteral("BASE DE CALCULO    R$        ") + L(base));
                    rd_.Imp(linha++, 10, QStringLiteral("ICMS A SER RETIDO  R$        ") + L(a * base / 100));
                }
                // The printed invoice's freight type, not that of the window's current row.
                rd_.Imp(linha++, 10, tipoFreteNota_ != u"F"
                                         ? QStringLiteral("RESPONSAVEL PELO ICMS - RUDESSA EXPORT. DE ALIM. E LOGISTICA LTDA")
                                         : QStringLiteral(" "));
            }
            return linha;
        }
        rd_.Imp(linha++, 10, QStringLiteral("Nat. Op. Base Calculo dos PRODUTOS   Valor do ICMS PRODUTOS  Aliquota"));
        const bool comFrete = imprimeFrete || serosa_;
        // Freight is taken out of the product figures when it gets a line of its own, except for a
        // serosa invoice that does not charge ICMS on freight.
        const bool reduz = comFrete && !(serosa_ && valor("CALCULA_ICMS_SOBRE_FRETE") == 0);
        db::Query& resumo = Consulta(forma_, QStringLiteral("Q_Resumo"));
        resumo.Close();
        resumo.ParamByName(QStringLiteral("Sequencial_nota_saida"))->SetValue(bruto("sequencial_nota_saida"));
        resumo.Open();
        const auto campo = [&resumo](const char* nome) { return resumo.FieldByName(QString::fromLatin1(nome)); };
        for (resumo.First(); !resumo.Eof(); resumo.Next()) {
            // With freight 100 and a rate of 12, a summary row of base 1100 and tax 132 is printed
            // as 1000 and 120.
            const double baseCalculo = campo("BASE_CALCULO")->AsFloat() - (reduz ? frete : 0);
            const double imposto = campo("IMPOSTO_DEBITADO")->AsFloat() - (reduz ? a * frete / 100 : 0);
            rd_.Imp(linha, 10, frame::PreencheEsquerda(campo("CODIGO_NATUREZA_OPERACAO")->AsString(), 7));
            rd_.Imp(linha, 19, L(baseCalculo));
            rd_.Imp(linha, 32, frame::PreencheDireita(campo("OBSERVACAO")->AsString(), 22));
            rd_.Imp(linha, 57, L(imposto));
            rd_.Imp(linha, 74, Mascara(QStringLiteral("##0.00"), campo("Aliquota")->AsFloat()));
            ++linha;
        }
        // Depends on comFrete and not on reduz, so the freight line also appears when the product
        // figures above were left whole.
        if (comFrete) {
            const QString curta = QStringLiteral("##,##0.00");
            rd_.Imp(linha, 10, QStringLiteral("Base Cálculo FRETE:"));
            rd_.Imp(linha, 30, frame::PreencheEsquerda(Mascara(curta, frete), 9));
            rd_.Imp(linha, 42, QStringLiteral("Valor ICMS Frete:"));
            rd_.Imp(linha, 58, frame::PreencheEsquerda(Mascara(curta, a * frete / 100), 9));
            rd_.Imp(linha, 67, QStringLiteral(" Aliq:"));
            rd_.Imp(linha, 74, Mascara(QStringLiteral("##0.00"), a));
            ++linha;
        }
        return linha;
    }

    // References to the window's objects, bound in the constructor; the plain values after them
    // are run or invoice state.
    plugin::PrintForm& forma_;
    TRDprint& rd_;
    db::Query& notas_;
    db::Query& itens_;
    QString calculo_;
    bool serosa_ = false;
    QString regiao_, tipoFreteNota_;
};

} // namespace

void ImprimeNotaSaidaOrmelo(void* formVariable)
{
    // The object is a temporary and lives for this call, as long as the references it takes from
    // the calling window are needed.
    NotaOrmelo(FormaChamadora(formVariable, kNotaFaturada)).imprime();
}

} // namespace talvo::layouts
