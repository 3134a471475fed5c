/*
 * Prints the returns of one open query in turn, the query's current row being the return on the
 * form. For each, devolucao settles the form number and customer document, opens the items, prints
 * header, items and closing block, updates the status and only then moves the cursor. The header
 * is repeated on each new sheet, but the totals print once, after the last item; sheets left
 * earlier get asterisks there. The accessors texto, valor and bruto all read that shared row, so
 * advancing it midway would mix two returns on one form.
 */
#include "layouts/return/U_Impressao_Nota_Devolucao_Salviras.h"

#include "layouts/return/DevolucaoFrame.h"

#include "frame/U_Rotinas.h"
#include "frame/U_RotinasBanco.h"
#include "frame/U_Utilitarios.h"
#include "platform/db/Query.h"
#include "platform/format/DateTime.h"
#include "platform/format/Numbers.h"
#include "platform/plugin/HostContexts.h"

#include <QDateTime>

namespace talvo::layouts {

using namespace textprint;

namespace {

const QString kValor = QStringLiteral("###,###,##0.00");
// Serves only the page estimate; the break test in devolucao holds the same limit as a literal 17,
// so the two must change together.
constexpr int kPorPagina = 18;

QStringList sqlItens()
{
    // The statement is glued together from text: the shared column list has to end in a comma, and
    // the last column added here has none because the shared FROM comes next.
    QStringList sql = ColunasItemDevolucao();
    sql << QStringLiteral("       DEVOLUCAO_CLIENTE_ITEM.QUANTIDADE * DEVOLUCAO_CLIENTE_ITEM.VALOR_UNITARIO VALOR_TOTAL_PRODUTO,")
        << QStringLiteral("       PRODUTO.CODIGO_PRODUTO, PRODUTO.DESCRICAO_FATURAMENTO DESCRICAO_PRODUTO,")
        << QStringLiteral("       PRODUTO.CODIGO_UNIDADE_MEDIDA, CLASSIFICACAO_FISCAL.CODIGO_CLASSIFICACAO,")
        << QStringLiteral("       ITEM_GRUPO_ICMS.CODIGO_SITUACAO_TRIBUTARIA, ITEM_GRUPO_ICMS.OBSERVACAO,")
        << QStringLiteral("       ITEM_GRUPO_ICMS.ALIQUOTA ALIQUOTA_ICMS");
    // The table is added by matching one whole trimmed line of the shared joins. If that line is
    // reworded there, nothing matches and the condition below names an alias absent from FROM, so
    // the query fails.
    QStringList juncoes = JuncoesItensDevolucao();
    // The fiscal classification joins the item tables, outer.
    for (QString& l : juncoes)
        if (l.trimmed() == u"TALVO_VEN.ITEM_GRUPO_ICMS ITEM_GRUPO_ICMS")
            l += QStringLiteral(", TALVO_FIS.CLASSIFICACAO_FISCAL CLASSIFICACAO_FISCAL");
    sql << juncoes;
    // The (+) keeps an item whose product has no classification; a plain join would drop it from
    // the form and from the carried total.
    sql << QStringLiteral("   AND PRODUTO.ID_CLASSIFICACAO_FISCAL = CLASSIFICACAO_FISCAL.ID_CLASSIFICACAO_FISCAL (+)")
        << QStringLiteral(" ORDER BY PRODUTO.CODIGO_PRODUTO");
    return sql;
}

// Covers the positions that fechamento fills on rows 42 to 51, for sheets that are not the last.
// Moving a field there means moving its asterisks here.
const Asteriscos kAsteriscos[] = {
    {42, 14, "******"},  {42, 40, "******"},  {42, 63, "******"},  {42, 93, "******"},  {42, 123, "******"},
    {44, 14, "******"},  {44, 40, "******"},  {44, 63, "******"},  {44, 93, "******"},  {44, 123, "******"},
    {47, 6, "****************"},  {49, 6, "****************"},  {49, 65, "****************"},
    {47, 82, "***"},     {47, 102, "***"},    {49, 102, "***"},    {51, 6, "***"},
    {47, 87, "********"}, {47, 114, "********"}, {49, 114, "*********"}, {51, 28, "*****"},
    {51, 103, "*******"}, {51, 127, "*******"},
};

// A form number by its last six digits.
QString ultimosSeis(double numero)
{
    // Seventeen significant digits keep the number out of exponent notation: 1234567 gives
    // "1234567" and then "234567", where the default precision would give "1.23457e+06".
    const QString texto = QString::number(numero, 'g', 17);
    return texto.size() > 6 ? texto.right(6) : texto;
}

class DevolucaoSalviras {
public:
    DevolucaoSalviras(plugin::ReturnNotesContext& contexto, TRDprint& rd)
        : contexto_(contexto)
        , rd_(rd)
    {
    }

    void imprime()
    {
        VarianteDevolucao variante;
        variante.cliente = true;
        variante.observacaoDevolucao = true;
        devolucoes_ = AbreDevolucoes(variante, LePropriedade(contexto_.idPropriedadeRural()));
        IniciaTrabalho(rd_, contexto_, Inicio::Direto, {66, 140, Seis, S12cpp});
        // The loop never advances the query itself; devolucao does so at its end, and without that
        // the same return would print forever.
        while (!devolucoes_->Eof())
            ImprimeDocumento(rd_, [this] { devolucao(); });
        devolucoes_->Close();
        rd_.Fechar();
    }

private:
    // These three read the current row of devolucoes_, so they are valid only after imprime has
    // opened it. bruto keeps the field's own type, which suits keys bound into other queries.
    QString texto(const char* campo) const { return Texto(*devolucoes_, campo); }
    double valor(const char* campo) const { return Valor(*devolucoes_, campo); }
    QVariant bruto(const char* campo) const { return devolucoes_->FieldByName(QString::fromLatin1(campo))->Value(); }

    void devolucao()
    {
        // A null setting would also convert to 0, hence the separate null test. With the setting
        // at zero the form shows NOTA_ENTRADA; otherwise the number printed is "0".
        const QVariant controla = frame::ValorConfiguracao(QStringLiteral("controla_formulario"));
        const bool controlado = !controla.isNull() && controla.toDouble() == 0;
        numero_ = ultimosSeis(controlado ? valor("NOTA_ENTRADA") : 0);
        documento_ = DocumentoCliente(texto("TIPO_PESSOA"), texto("CGC_CLIENTE"));
        auto itens = ConsultaPropria(sqlItens());
        itens->ParamByName(QStringLiteral("ID_DEVOLUCAO_CLIENTE"))->SetValue(bruto("ID_DEVOLUCAO_CLIENTE"));
        itens->Open();
        const int total = itens->RecordCount();
        // Rounds up: 40 items give 57 / 18 = 3 sheets, and none give 0. It counts items, not
        // lines, so observations can use up the estimate before the items end.
        int restantes = (total + kPorPagina - 1) / kPorPagina;
        bool continua = false;
        double transporte = 0;
        // linha is the last row used, linhas the item and observation lines on this sheet, and
        // reducao the line given up to the carried-in total.
        int reducao = 0, linhas = 0, linha = 20;
        cabecalho(false);
        const auto campo = [&itens](const char* nome) { return itens->FieldByName(QString::fromLatin1(nome)); };
        const auto numero = [&campo](const char* mascara, const char* nome, int largura) {
            return frame::PreencheEsquerda(format::FormatFloat(QString::fromLatin1(mascara), campo(nome)->AsFloat()), largura);
        };
        for (itens->First(); !itens->Eof(); itens->Next()) {
            // Advancing first puts the first item on row 21, or on row 22 when the carried-in
            // total takes row 21.
            ++linha;
            // Waits for the next item, so the carried-in total prints only when something follows
            // it. reducao then stays at 1, since later sheets open with the same row.
            if (continua && transporte != 0) {
                rd_.Imp(linha, 10, QStringLiteral("DE TRANSPORTE .....  ") + format::FormatFloat(kValor, transporte));
                continua = false;
                reducao = 1;
                ++linha;
            }
            ++linhas;
            rd_.Imp(linha, 1, frame::PreencheEsquerda(campo("CODIGO_PRODUTO")->AsString(), 8));
            rd_.Imp(linha, 10, campo("DESCRICAO_PRODUTO")->AsString().left(50));
            rd_.Imp(linha, 62, campo("CODIGO_CLASSIFICACAO")->AsString());
            rd_.Imp(linha, 67, campo("CODIGO_SITUACAO_TRIBUTARIA")->AsString());
            rd_.Imp(linha, 74, campo("CODIGO_UNIDADE_MEDIDA")->AsString());
            rd_.Imp(linha, 84, numero("##0.000#", "QUANTIDADE", 10));
            rd_.Imp(linha, 95, numero("###,###,##0.00", "VALOR_UNITARIO", 10));
            rd_.Imp(linha, 115, numero("###,###,##0.00", "VALOR_TOTAL_PRODUTO", 11));
            // A null rate gets a mask that forces no digit, while a rate that is present gets one
            // that does, so a true zero still shows a figure.
            rd_.Imp(linha, 132, campo("ALIQUOTA_ICMS")->IsNull() ? numero("###%", "ALIQUOTA_ICMS", 5)
                                                                  : numero("0%", "ALIQUOTA_ICMS", 5));
            // An observation takes a row of its own and counts towards the sheet's limit like an
            // item.
            if (!campo("OBSERVACAO")->IsNull()) {
                ++linhas;
                ++linha;
                rd_.Imp(linha, 15, frame::JuntaLinhas(campo("OBSERVACAO")->AsString()).left(80));
            }
            // Never reset between sheets: if the first adds up to 1.000,00 and the second to
            // 500,00, the second carries 1.500,00 forward.
            transporte += campo("VALOR_TOTAL_PRODUTO")->AsFloat();
            // Tested after the observation, so an item is never parted from it. Without
            // observations the first sheet takes 18 items, on rows 21 to 38, and a later one 17,
            // on rows 22 to 38; either way the carried-out total lands on row 39.
            if (linhas > 17 - reducao && total > 17) {
                continua = true;
                ++linha;
                rd_.Imp(linha, 28, QStringLiteral("A TRANSPORTAR....    ") + format::FormatFloat(QStringLiteral("##,###,##0.00"), transporte));
                // On the last page the form goes on without a new sheet.
                if (restantes != 0) {
                    for (const Asteriscos& a : kAsteriscos)
                        rd_.Imp(a.linha, a.coluna, QString::fromLatin1(a.texto));
                    rd_.Imp(63, 124, numero_);
                    rd_.Novapagina();
                    cabecalho(true);
                    // Row and line count start again with the sheet, but transporte and continua
                    // must survive to print the carried-in total.
                    linha = 20;
                    --restantes;
                    linhas = 0;
                }
            }
        }
        // Outside the loop, so a return with no items still gets its totals.
        fechamento();
        rd_.Imp(62, 124, numero_);
        // A return in situation C keeps it; any other is set to I, including one that already has
        // it.
        if (texto("SITUACAO") != u"C") {
            // Follows the connection's commit mode: no commit of its own.
            auto marca = ConsultaPropria({QStringLiteral("UPDATE talvo_ven.devolucao_cliente "),
                                          QStringLiteral("   SET situacao = 'I' "),
                                          QStringLiteral(" WHERE id_devolucao_cliente = :id_devolucao_cliente ")});
            marca->ParamByName(QStringLiteral("id_devolucao_cliente"))->SetValue(bruto("ID_DEVOLUCAO_CLIENTE"));
            marca->ExecSQL();
        }
        // Has to come after the last read of this return, the update's key included. The page feed
        // depends on the new position, so no blank sheet follows the last return.
        devolucoes_->Next();
        if (!devolucoes_->Eof())
            rd_.Novapagina();
    }

    // Besides the position on the form, continuacao changes two fields: the postal code gains its
    // hyphen ("12345678" becomes "12345-678"), and the time comes from DATA_ENTRADA instead of the
    // clock.
    void cabecalho(bool continuacao)
    {
        rd_.Imp(2, 109, QStringLiteral("X"));
        rd_.Imp(3, 124, numero_);
        rd_.Imp(7, 2, texto("DESCRICAO_NATUREZA_OPERACAO").left(25));
        rd_.Imp(7, 47, texto("CODIGO_NATUREZA_OPERACAO"));
        rd_.Imp(10, 2, texto("RAZAO_SOCIAL_CLIENTE"));
        rd_.Imp(10, 90, documento_);
        rd_.Imp(10, 125, texto("DATA_EMISSAO"));
        rd_.Imp(12, 2, texto("ENDERECO_CLIENTE"));
        rd_.Imp(12, 65, texto("BAIRRO_CLIENTE"));
        const QString cep = texto("CEP_CLIENTE");
        rd_.Imp(12, 104, continuacao ? cep.mid(0, 5) + u'-' + cep.mid(5, 3) : cep);
        rd_.Imp(12, 125, texto("DATA_ENTRADA").left(10));
        rd_.Imp(14, 2, texto("CIDADE_CLIENTE"));
        rd_.Imp(14, 84, texto("UF_CLIENTE"));
        rd_.Imp(14, 90, texto("INSCRICAO_ESTADUAL_CLIENTE"));
        rd_.Imp(14, 126, continuacao ? texto("DATA_ENTRADA").mid(10, 8)
                                     : format::FormatDateTime(QStringLiteral("hh:nn:ss"), QDateTime::currentDateTime()));
    }

    void fechamento()
    {
        const auto montante = [this](const char* campo, int largura) {
            return frame::PreencheEsquerda(format::FormatFloat(kValor, valor(campo)), largura);
        };
        // Three slices of 80 characters: a text of 200 fills two rows and 40 characters of the
        // third, a short one leaves rows empty, and anything past 240 is not printed.
        const QString observacao = frame::JuntaLinhas(texto("OBSERVACAO"));
        rd_.Imp(36, 30, observacao.mid(0, 80));
        rd_.Imp(37, 30, observacao.mid(80, 80));
        rd_.Imp(38, 30, observacao.mid(160, 80));
        rd_.Imp(42, 10, montante("BASE_ICMS", 15));
        rd_.Imp(42, 35, montante("IMPOSTO_ICMS", 15));
        rd_.Imp(42, 72, QStringLiteral("0,00"));
        rd_.Imp(42, 99, QStringLiteral("0,00"));
        rd_.Imp(42, 114, montante("TOTAL_PRODUTOS", 21));
        rd_.Imp(44, 10, montante("FRETE", 15));
        rd_.Imp(44, 72, QStringLiteral("0,00"));
        rd_.Imp(44, 91, montante("VALOR_TOTAL_IPI", 15));
        rd_.Imp(44, 114, montante("VALOR_TOTAL", 21));
        rd_.Imp(47, 2, texto("RAZAO_SOCIAL_TRANSPORTADORA"));
        rd_.Imp(47, 81, texto("TIPO_FRETE"));
        rd_.Imp(47, 85, texto("PLACA_VEICULO"));
        rd_.Imp(47, 107, texto("CGC_TRANSPORTADORA"));
        rd_.Imp(49, 2, texto("ENDERECO_TRANSPORTADORA"));
        rd_.Imp(49, 64, texto("CIDADE_TRANSPORTADORA"));
        rd_.Imp(49, 101, texto("UF_TRANSPORTADORA"));
        rd_.Imp(49, 107, texto("INSCRICAO_ESTADUAL_TRANSP"));
        // Volumes are added up over the outgoing notes linked to the return. A SUM without GROUP
        // BY gives one row even when no note is linked, so there is a row to read.
        auto volumes = ConsultaPropria({QStringLiteral(" SELECT SUM(ns.quantidade_volumes) volumes "),
                                        QStringLiteral("   FROM talvo_mat.nota_saida ns, talvo_ven.devolucao_cliente_nota dcn "),
                                        QStringLiteral("  WHERE ns.sequencial_nota_saida = dcn.sequencial_nota_saida "),
                                        QStringLiteral("    AND dcn.id_devolucao_cliente = :id_devolucao_cliente ")});
        volumes->ParamByName(QStringLiteral("id_devolucao_cliente"))->SetValue(bruto("ID_DEVOLUCAO_CLIENTE"));
        volumes->Open();
        rd_.Imp(51, 4, Texto(*volumes, "volumes"));
        rd_.Imp(51, 21, texto("ESPECIE_VOLUMES"));
        const QString peso = QStringLiteral("#,##0.000");
        rd_.Imp(51, 103, frame::PreencheEsquerda(format::FormatFloat(peso, valor("PESO_BRUTO")), 9));
        rd_.Imp(51, 126, frame::PreencheEsquerda(format::FormatFloat(peso, valor("PESO_LIQUIDO")), 9));
        auto classificacao = ConsultaPropria({QStringLiteral("SELECT CODIGO_CLASSIFICACAO,"), QStringLiteral("CODIGO_NCM DESCRICAO"),
                                              QStringLiteral("FROM TALVO_FIS.CLASSIFICACAO_FISCAL ")});
        classificacao->Open();
        if (!classificacao->IsEmpty())
            ImprimeNotasReferenciadas(rd_, bruto("ID_DEVOLUCAO_CLIENTE"), 53, 23, 57);
    }

    plugin::ReturnNotesContext& contexto_;
    TRDprint& rd_;
    // Owned here and empty until imprime opens it.
    std::unique_ptr<db::Query> devolucoes_;
    // Set at the start of each return and kept as members because cabecalho needs them again on
    // every further sheet.
    QString numero_, documento_;
};

} // namespace

void ImprimeNotaDevolucaoSalviras(void* /*owner*/, void* printer)
{
    auto& contexto = ContextoDevolucao();
    // The temporary holds references to the context and the printer, and lives only until imprime
    // returns.
    DevolucaoSalviras(contexto, ComponenteDevolucao(printer)).imprime();
}

} // namespace talvo::layouts
