/*
 * Prints customer return invoices in text mode, placing each value by row and column. One cursor
 * over the returns, devolucoes_, drives the run: imprime opens it and loops, while devolucao
 * prints the document of the current row and moves the cursor on at its end. A document is a
 * header, item rows from a second query and a closing block, with the header repeated on each
 * further sheet. The helpers read the cursor's current row, so all printing and the final number
 * update must come before that move.
 */
#include "layouts/return/U_Impressao_Nota_Devolucao_Caldessa.h"

#include "layouts/return/DevolucaoFrame.h"

#include "frame/U_Rotinas.h"
#include "frame/U_Utilitarios.h"
#include "platform/db/Query.h"
#include "platform/format/Numbers.h"
#include "platform/plugin/HostContexts.h"

namespace talvo::layouts {

using namespace textprint;

namespace {

const QString kValor = QStringLiteral("###,###,##0.00");
constexpr int kPorPagina = 15;

// Builds the item query as three SELECTs under UNION ALL: product rows, discounts of the
// referenced outgoing invoices, and the customer's SUFRAMA number if still valid on the issue
// date. All three must keep the same ten columns in the same order. The last two leave
// CODIGO_PRODUTO NULL, which is how devolucao tells text rows from products.
QStringList sqlItens()
{
    // The row total follows the billing unit of the order item, or the product's own unit when
    // that is NULL. For KG, a weight of 12.5 at 4.00 gives 50.00; for other units the quantity is
    // multiplied instead.
    QStringList sql{
        QStringLiteral("SELECT DISTINCT PRODUTO.CODIGO_PRODUTO, "),
        QStringLiteral("       DECODE(ITEM_PEDIDO.DESCRICAO_FATURAMENTO,NULL,PRODUTO.DESCRICAO_FATURAMENTO,"
                       "ITEM_PEDIDO.DESCRICAO_FATURAMENTO) DESCRICAO_PRODUTO, "),
        QStringLiteral("       CF.CODIGO_CLASSIFICACAO CLASSIFICACAO_FISCAL, "),
        QStringLiteral("       ITEM_GRUPO_ICMS.CODIGO_SITUACAO_TRIBUTARIA, "),
        QStringLiteral("       NVL(ITEM_SAIDA_PRODUTO.CODIGO_UNIDADE_MEDIDA, PRODUTO.CODIGO_UNIDADE_MEDIDA) CODIGO_UNIDADE_MEDIDA, "),
        QStringLiteral("       DEVOLUCAO_CLIENTE_ITEM.PESO, DEVOLUCAO_CLIENTE_ITEM.QUANTIDADE, DEVOLUCAO_CLIENTE_ITEM.VALOR_UNITARIO, "),
        QStringLiteral("       DECODE(NVL(ITEM_PEDIDO.UNIDADE_MEDIDA_FATURAMENTO, PRODUTO.CODIGO_UNIDADE_MEDIDA), 'KG', "
                       "DEVOLUCAO_CLIENTE_ITEM.PESO * DEVOLUCAO_CLIENTE_ITEM.VALOR_UNITARIO, "
                       "DEVOLUCAO_CLIENTE_ITEM.QUANTIDADE * DEVOLUCAO_CLIENTE_ITEM.VALOR_UNITARIO) VALOR_TOTAL_PRODUTO, "),
        QStringLiteral("       ITEM_GRUPO_ICMS.ALIQUOTA ALIQUOTA_ICMS "),
    };
    // Three more tables are needed than the shared join lines name, so they are appended to the
    // line of ITEM_GRUPO_ICMS. The match ignores outer blanks and nothing else: if that line's
    // text changes, no table is added and the conditions below refer to unknown aliases.
    QStringList juncoes = JuncoesItensDevolucao();
    for (QString& l : juncoes)
        if (l.trimmed() == u"TALVO_VEN.ITEM_GRUPO_ICMS ITEM_GRUPO_ICMS")
            l += QStringLiteral(", TALVO_VEN.ITEM_PEDIDO ITEM_PEDIDO, TALVO_MAT.NATUREZA_OPERACAO NA, "
                                "TALVO_FIS.CLASSIFICACAO_FISCAL CF");
    sql << juncoes;
    sql << QStringLiteral("   AND ITEM_PEDIDO.SEQUENCIAL_PEDIDO                    = NOTA_SAIDA.SEQUENCIAL_PEDIDO")
        << QStringLiteral("   AND ITEM_SAIDA_PRODUTO.SEQUENCIAL_PRODUTO            = "
                          "NVL(ITEM_PEDIDO.SEQUENCIAL_PRODUTO_FATURAMENTO,ITEM_PEDIDO.SEQUENCIAL_PRODUTO)")
        << QStringLiteral("   AND ITEM_GRUPO_ICMS.CODIGO_NATUREZA_OPERACAO = NA.CODIGO_NATUREZA_OPERACAO (+)")
        << QStringLiteral("   AND PRODUTO.ID_CLASSIFICACAO_FISCAL = CF.ID_CLASSIFICACAO_FISCAL (+)")
        << QStringLiteral("UNION ALL")
        << QStringLiteral("SELECT NULL CODIGO_PRODUTO, ")
        << QStringLiteral("       DECODE(NSD.TIPO,'PR', 'DESCONTO PROMOCIONAL.....:  ', ")
        << QStringLiteral("                       'CO', 'DESCONTO CONCEDIDO.......:  ', ")
        << QStringLiteral("                       'SF', 'DESCONTO DE ')||TRIM(TO_CHAR(NSD.PERCENTUAL,'990.00')||'% ' || "
                          "DECODE(NSD.TIPO, 'SF', '(Art. 84 do anexo I do RICMS)')) DESCRICAO_PRODUTO, ")
        << QStringLiteral("       NULL, NULL, NULL, NULL, NULL, NULL, NSD.VALOR VALOR_TOTAL_PRODUTO, NULL")
        << QStringLiteral("  FROM TALVO_MAT.NOTA_SAIDA_DESCONTO NSD, TALVO_VEN.DEVOLUCAO_CLIENTE_NOTA DCN")
        << QStringLiteral(" WHERE NSD.SEQUENCIAL_NOTA_SAIDA = DCN.SEQUENCIAL_NOTA_SAIDA")
        << QStringLiteral("   AND NSD.TIPO                  <> 'ES' ")
        << QStringLiteral("   AND DCN.ID_DEVOLUCAO_CLIENTE = :ID_DEVOLUCAO_CLIENTE")
        << QStringLiteral("UNION ALL")
        << QStringLiteral("SELECT NULL CODIGO_PRODUTO, ")
        << QStringLiteral("       'Cod. Suframa: ' || CLIENTE.SUFRAMA DESCRICAO_PRODUTO, ")
        << QStringLiteral("       NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL")
        << QStringLiteral("  FROM TALVO_VEN.DEVOLUCAO_CLIENTE_NOTA DCN, TALVO_MAT.NOTA_SAIDA NOTA_SAIDA, "
                          "TALVO_FIN.CLIENTE CLIENTE, TALVO_VEN.CATEGORIA_PEDIDO CATEGORIA_PEDIDO")
        << QStringLiteral(" WHERE NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA = DCN.SEQUENCIAL_NOTA_SAIDA")
        << QStringLiteral("   AND CLIENTE.CODIGO_CLIENTE = NOTA_SAIDA.CODIGO_CLIENTE")
        << QStringLiteral("   AND CATEGORIA_PEDIDO.SEQUENCIAL_CATEGORIA_PEDIDO = NOTA_SAIDA.SEQUENCIAL_CATEGORIA_PEDIDO")
        << QStringLiteral("   AND CATEGORIA_PEDIDO.VALIDA_SUFRAMA        = 1 ")
        << QStringLiteral("   AND CLIENTE.SUFRAMA                        IS NOT NULL ")
        << QStringLiteral("   AND CLIENTE.DATA_VALIDADE_SUFRAMA          >= NOTA_SAIDA.DATA_EMISSAO ")
        << QStringLiteral("   AND DCN.ID_DEVOLUCAO_CLIENTE = :ID_DEVOLUCAO_CLIENTE");
    return sql;
}

struct Vazio {
    int linha, coluna, tamanho;
};
// Row, column and width of the fields filled with asterisks on a sheet that continues. The rows
// are the ones fechamento writes to, so moving a footer row on the form means changing both
// places.
const Vazio kAsteriscos[] = {
    {60, 3, 10},  {60, 40, 10},  {60, 77, 10},  {60, 115, 10}, {60, 145, 10}, {63, 3, 10},  {63, 40, 10},
    {63, 77, 10}, {63, 115, 10}, {63, 145, 10}, {67, 3, 20},   {67, 89, 2},   {67, 105, 10}, {67, 124, 2},
    {67, 135, 10}, {69, 3, 20},  {69, 75, 20},  {69, 124, 2},  {69, 135, 10}, {72, 3, 2},    {72, 30, 10},
    {72, 45, 10}, {72, 75, 10},  {72, 105, 10}, {72, 150, 10},
};

// Pads to two digits: sheet 3 prints as 03.
QString duasCasas(int n)
{
    return format::FormatFloat(QStringLiteral("00"), n);
}

// One print job. The context and the printer are held by reference, so both must outlive the
// object.
class DevolucaoCaldessa {
public:
    DevolucaoCaldessa(plugin::ReturnNotesContext& contexto, TRDprint& rd)
        : contexto_(contexto)
        , rd_(rd)
    {
    }

    void imprime()
    {
        rd_.OpcoesPreview.Preview = true;
        // A set-up the user cancels ends the run before anything is printed or stored.
        if (!IniciaTrabalho(rd_, contexto_, Inicio::Setup, {96, 175, Oito, S20cpp}))
            return;
        VarianteDevolucao variante;
        variante.validadeSuframa = true;
        devolucoes_ = AbreDevolucoes(variante, LePropriedade(contexto_.idPropriedadeRural()));
        // There is no Next here because devolucao advances the cursor itself; a way out of it that
        // skipped that step would leave the loop on the same return.
        while (!devolucoes_->Eof())
            ImprimeDocumento(rd_, [this] { devolucao(); });
        devolucoes_->Close();
        rd_.Fechar();
    }

private:
    // Shorthands for a field of the current return. They need devolucoes_ open, which imprime sees
    // to before the first document.
    QString texto(const char* campo) const { return Texto(*devolucoes_, campo); }
    double valor(const char* campo) const { return Valor(*devolucoes_, campo); }
    QVariant bruto(const char* campo) const { return devolucoes_->FieldByName(QString::fromLatin1(campo))->Value(); }
    // Decides three things: fixed zeros as tax number, ISENTO as state registration, and whether
    // the gross weight is printed.
    bool estrangeiro() const { return texto("TIPO_PESSOA") == u"E"; }

    void devolucao()
    {
        const double nota = valor("NOTA_ENTRADA");
        numero_ = format::FormatFloat(QStringLiteral("000000"), nota);
        cabecalho();
        auto itens = ConsultaPropria(sqlItens());
        itens->ParamByName(QStringLiteral("ID_DEVOLUCAO_CLIENTE"))->SetValue(bruto("ID_DEVOLUCAO_CLIENTE"));
        itens->Open();
        const int total = itens->RecordCount();
        // Rounds up: 31 rows give (31 + 14) / 15 = 3 sheets and 15 rows give 1. No rows give 0;
        // the loop is then skipped and the header and closing parts still print.
        const int paginas = (total + kPorPagina - 1) / kPorPagina;
        // linha is raised before a row is printed, so the first item lands on row 32.
        int restantes = paginas, pagina = 0, naPagina = 0, linha = 31;
        bool continua = false;
        double transporte = 0;
        // Holds the opposite of what its name suggests: true when the return has no SUFRAMA
        // number, the case in which the ICMS rate is printed.
        const bool suframa = texto("SUFRAMA").isEmpty();
        const auto campo = [&itens](const char* nome) { return itens->FieldByName(QString::fromLatin1(nome)); };
        const auto numero = [&campo](const char* mascara, const char* nome, int largura) {
            return AlinhaDireita(format::FormatFloat(QString::fromLatin1(mascara), campo(nome)->AsFloat()), largura);
        };
        const QString pontos = frame::ReplicaCaractere(u'.', 43);
        for (itens->First(); !itens->Eof(); itens->Next()) {
            ++linha;
            // transporte does not include the current row yet, so this line repeats the amount the
            // previous sheet carried out. It takes a row of its own and pushes that sheet's items
            // down by one.
            if (continua && transporte > 0) {
                rd_.Imp(linha, 8, QStringLiteral("DE TRANSPORTE") + pontos);
                rd_.Imp(linha, 65, AlinhaDireita(format::FormatFloat(kValor, transporte), 10));
                continua = false;
                ++linha;
            }
            ++naPagina;
            const bool produto = !campo("CODIGO_PRODUTO")->IsNull();
            if (produto) {
                rd_.Imp(linha, 1, numero("#####", "CODIGO_PRODUTO", 5));
                rd_.Imp(linha, 11, campo("DESCRICAO_PRODUTO")->AsString().left(27));
            } else {
                // A text row has no product code and may run longer: 50 characters from column 11
                // end at 60, ahead of the weight at 69.
                rd_.Imp(linha, 11, campo("DESCRICAO_PRODUTO")->AsString().left(50));
            }
            rd_.Imp(linha, 87, campo("CLASSIFICACAO_FISCAL")->AsString().left(4));
            rd_.Imp(linha, 93, campo("CODIGO_SITUACAO_TRIBUTARIA")->AsString());
            rd_.Imp(linha, 100, campo("CODIGO_UNIDADE_MEDIDA")->AsString().left(2));
            if (produto) {
                rd_.Imp(linha, 69, numero("##,###.000", "PESO", 12));
                rd_.Imp(linha, 103, numero("##,###.000", "QUANTIDADE", 12));
                rd_.Imp(linha, 122, numero("###,###,##0.00", "VALOR_UNITARIO", 9));
                rd_.Imp(linha, 145, numero("###,###,##0.00", "VALOR_TOTAL_PRODUTO", 10));
                if (suframa)
                    rd_.Imp(linha, 160, format::FormatFloat(QStringLiteral("#0"), campo("ALIQUOTA_ICMS")->AsFloat()));
            } else if (!campo("VALOR_TOTAL_PRODUTO")->IsNull()) {
                // A discount row has an amount to print; a SUFRAMA row has NULL here and shows its
                // text alone.
                rd_.Imp(linha, 145, numero("###,###,##0.00", "VALOR_TOTAL_PRODUTO", 10));
            }
            // Discount rows count too, with the sign they are stored in.
            transporte += campo("VALOR_TOTAL_PRODUTO")->AsFloat();
            // The second test keeps a return of exactly 15 rows on one sheet without a carry line.
            if (naPagina == kPorPagina && total > kPorPagina) {
                continua = true;
                ++linha;
                rd_.Imp(linha, 8, QStringLiteral("A TRANSPORTAR") + pontos);
                // Nine characters from column 66 end at 74, as do the ten from column 65 used for
                // the amount brought forward.
                rd_.Imp(linha, 66, AlinhaDireita(format::FormatFloat(QStringLiteral("##,###,##0.00"), transporte), 9));
                if (restantes != 0) {
                    ++pagina;
                    // The totals belong to the whole return and are printed by fechamento after
                    // the loop, so asterisks take their place on this sheet.
                    for (const Vazio& v : kAsteriscos)
                        rd_.Imp(v.linha, v.coluna, frame::ReplicaCaractere(u'*', v.tamanho));
                    rd_.Imp(89, 153, duasCasas(pagina) + QStringLiteral(" / ") + duasCasas(paginas));
                    rd_.Imp(90, 151, numero_);
                    // Whatever belongs on the finished sheet must be printed before this call. The
                    // resets below matter equally: without linha = 31 the items would carry on
                    // down the form, and without naPagina = 0 the test for 15 would not match
                    // again.
                    rd_.Novapagina();
                    cabecalho();
                    linha = 31;
                    --restantes;
                    naPagina = 0;
                }
            }
        }
        fechamento();
        // A return that fits on one sheet carries no sheet number.
        if (paginas > 1)
            rd_.Imp(89, 153, duasCasas(paginas) + QStringLiteral(" / ") + duasCasas(paginas));
        ImprimeNotasReferenciadas(rd_, bruto("ID_DEVOLUCAO_CLIENTE"), 50, 2, 56);
        rd_.Imp(90, 151, numero_);
        // The keys come from the current row, so this has to precede Next. A return that is not
        // pending is printed without touching its number.
        if (PendenteImpressao(texto("SITUACAO")))
            NumeroDevolucao().atualiza(nota, bruto("CODIGO_EMPRESA"), bruto("ID_DEVOLUCAO_CLIENTE"));
        // Moving on first shows whether another return follows; the page feed is given only then,
        // so the job does not end on an empty sheet.
        devolucoes_->Next();
        if (!devolucoes_->Eof())
            rd_.Novapagina();
    }

    // Runs once for each sheet. numero_ must be set beforehand, as devolucao does from
    // NOTA_ENTRADA padded to six digits (1234 as 001234).
    void cabecalho()
    {
        rd_.Imp(4, 125, QStringLiteral("XX"));
        rd_.Imp(4, 155, numero_);
        rd_.Imp(11, 2, texto("DESCRICAO_NATUREZA_OPERACAO").left(40));
        const QString cfop = texto("CODIGO_NATUREZA_OPERACAO").trimmed();
        // Puts a dot after the first digit: 1201 becomes 1.201.
        rd_.Imp(11, 62, cfop.left(1) + u'.' + cfop.mid(1, 15));
        rd_.Imp(15, 2, texto("RAZAO_SOCIAL_CLIENTE"));
        rd_.Imp(15, 110, estrangeiro() ? QStringLiteral("00.000.000/0000-00")
                                       : DocumentoCliente(texto("TIPO_PESSOA"), texto("CGC_CLIENTE")));
        rd_.Imp(15, 151, texto("DATA_EMISSAO"));
        rd_.Imp(17, 2, texto("ENDERECO_CLIENTE"));
        rd_.Imp(17, 90, texto("BAIRRO_CLIENTE"));
        rd_.Imp(17, 130, texto("CEP_CLIENTE"));
        rd_.Imp(17, 151, texto("DATA_ENTRADA"));
        rd_.Imp(20, 2, texto("CIDADE_CLIENTE"));
        rd_.Imp(20, 75, texto("FONE_CLIENTE"));
        rd_.Imp(20, 103, texto("UF_CLIENTE"));
        rd_.Imp(20, 115, estrangeiro() ? QStringLiteral("ISENTO") : texto("INSCRICAO_ESTADUAL_CLIENTE"));
    }

    // A carrier tax number without digits (no carrier, none stored) prints as stored:
    // shaping it would stop the job.
    static QString cnpjTransportadora(const QString& cgc)
    {
        for (QChar c : cgc)
            if (c.isDigit())
                return frame::FormataCNPJ(cgc);
        return cgc;
    }

    // Writes totals, carrier and volumes on whichever sheet is current, so it has to follow the
    // item loop. The amounts come from the return's own row, not from the sum kept in transporte.
    void fechamento()
    {
        const auto montante = [this](const char* campo) {
            return AlinhaDireita(format::FormatFloat(kValor, valor(campo)), 10);
        };
        rd_.Imp(60, 3, montante("BASE_ICMS"));
        rd_.Imp(60, 40, montante("IMPOSTO_ICMS"));
        rd_.Imp(60, 145, montante("TOTAL_PRODUTOS"));
        rd_.Imp(63, 3, montante("FRETE"));
        rd_.Imp(63, 40, montante("DESPESAS_ACESSORIAS"));
        rd_.Imp(63, 110, montante("VALOR_TOTAL_IPI"));
        rd_.Imp(63, 145, montante("VALOR_TOTAL"));
        rd_.Imp(67, 2, texto("RAZAO_SOCIAL_TRANSPORTADORA"));
        rd_.Imp(67, 89, texto("TIPO_FRETE"));
        rd_.Imp(67, 105, texto("PLACA_VEICULO"));
        rd_.Imp(67, 135, cnpjTransportadora(texto("CGC_TRANSPORTADORA")));
        rd_.Imp(69, 2, texto("ENDERECO_TRANSPORTADORA"));
        rd_.Imp(69, 75, texto("CIDADE_TRANSPORTADORA"));
        rd_.Imp(69, 124, texto("UF_TRANSPORTADORA"));
        rd_.Imp(69, 135, texto("INSCRICAO_ESTADUAL_TRANSP"));
        rd_.Imp(72, 6, texto("QUANTIDADE_VOLUMES"));
        rd_.Imp(72, 30, texto("ESPECIE_VOLUMES"));
        if (estrangeiro())
            rd_.Imp(72, 90, AlinhaDireita(format::FormatFloat(QStringLiteral("###.00"), valor("PESO_BRUTO")), 10));
        rd_.Imp(72, 150, AlinhaDireita(format::FormatFloat(QStringLiteral("###.00"), valor("PESO_LIQUIDO")), 10));
    }

    plugin::ReturnNotesContext& contexto_;
    TRDprint& rd_;
    // Null until imprime opens it; within a document only the end of devolucao may move it.
    std::unique_ptr<db::Query> devolucoes_;
    QString numero_;
};

} // namespace

// The job object is a temporary that lives for the one statement running it, so nothing of it
// remains for the next call.
void ImprimeNotaDevolucaoCaldessa(void* /*owner*/, void* printer)
{
    auto& contexto = ContextoDevolucao();
    DevolucaoCaldessa(contexto, ComponenteDevolucao(printer)).imprime();
}

} // namespace talvo::layouts
