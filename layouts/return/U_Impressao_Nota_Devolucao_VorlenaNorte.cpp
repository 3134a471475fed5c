/*
 * Prints each selected return on one sheet, after a set-up dialog that can end the run before any
 * query is opened. For each return, devolucao picks or draws the form number, prints header,
 * items, observation, totals and the ICMS breakdown at fixed rows, and records the number only
 * once the whole form has been sent. The blocks share no running row, so a longer one does not
 * push the next down. All of them read the current row of one query, which devolucao advances as
 * its last step.
 */
#include "layouts/return/U_Impressao_Nota_Devolucao_VorlenaNorte.h"

#include "layouts/return/DevolucaoFrame.h"

#include "frame/U_Rotinas.h"
#include "frame/U_RotinasBanco.h"
#include "frame/U_Utilitarios.h"
#include "platform/db/Query.h"
#include "platform/format/Numbers.h"
#include "platform/plugin/HostContexts.h"

namespace talvo::layouts {

using namespace textprint;

namespace {

const QString kValor = QStringLiteral("###,###,##0.00");
// The observation's second piece runs up to 300 characters from column 11.
constexpr int kColunas = 310;

QStringList sqlItens()
{
    // As in any query built on these shared pieces, the order matters: columns, then joins and
    // conditions, then ORDER BY.
    QStringList sql = ColunasItemDevolucao();
    // Products sold by KG are priced by weight, all others by quantity: 10 pieces weighing 25 at
    // 4,00 come to 100,00 for a KG product and 40,00 otherwise. The printed total is this column,
    // so it need not equal quantity times price.
    sql << QStringLiteral("       DECODE(PRODUTO.CODIGO_UNIDADE_MEDIDA, 'KG', DEVOLUCAO_CLIENTE_ITEM.PESO * "
                          "DEVOLUCAO_CLIENTE_ITEM.VALOR_UNITARIO, DEVOLUCAO_CLIENTE_ITEM.QUANTIDADE * "
                          "DEVOLUCAO_CLIENTE_ITEM.VALOR_UNITARIO) VALOR_TOTAL_PRODUTO,")
        << QStringLiteral("       PRODUTO.CODIGO_PRODUTO, PRODUTO.DESCRICAO_FATURAMENTO DESCRICAO_PRODUTO,")
        << QStringLiteral("       PRODUTO.CODIGO_UNIDADE_MEDIDA, PRODUTO.CLASSIFICACAO_FISCAL,")
        << QStringLiteral("       ITEM_GRUPO_ICMS.CODIGO_SITUACAO_TRIBUTARIA, ITEM_GRUPO_ICMS.OBSERVACAO, PRODUTO.EMBALAGEM,")
        << QStringLiteral("       ITEM_SAIDA_PRODUTO.DESCONTO DESCONTO, ITEM_GRUPO_ICMS.ALIQUOTA ALIQUOTA_ICMS, NOTA_SAIDA.NOTA_SAIDA");
    sql << JuncoesItensDevolucao();
    // The item key comes first, so the description only orders rows that share the same item.
    sql << QStringLiteral(" ORDER BY DEVOLUCAO_CLIENTE_ITEM.ID_DEVOLUCAO_CLIENTE_ITEM, PRODUTO.DESCRICAO_FATURAMENTO ");
    return sql;
}

class DevolucaoVorlenaNorte {
public:
    DevolucaoVorlenaNorte(plugin::ReturnNotesContext& contexto, TRDprint& rd)
        : contexto_(contexto)
        , rd_(rd)
    {
    }

    void imprime()
    {
        // Runs before the query is opened, so a cancelled dialog leaves nothing to close.
        if (!IniciaTrabalho(rd_, contexto_, Inicio::Dialogo, {66, kColunas, Seis, S20cpp}))
            return;
        VarianteDevolucao variante;
        variante.observacaoDevolucao = true;
        variante.volumesZero = true;
        devolucoes_ = AbreDevolucoes(variante, LePropriedade(contexto_.idPropriedadeRural()));
        // Ends only because devolucao moves the query forward on each pass.
        while (!devolucoes_->Eof())
            ImprimeDocumento(rd_, [this] { devolucao(); });
        devolucoes_->Close();
        rd_.Fechar();
    }

private:
    // All three accessors need devolucoes_ open and on a row; bruto returns the untouched value
    // for binding as a parameter.
    QString texto(const char* campo) const { return Texto(*devolucoes_, campo); }
    double valor(const char* campo) const { return Valor(*devolucoes_, campo); }
    QVariant bruto(const char* campo) const { return devolucoes_->FieldByName(QString::fromLatin1(campo))->Value(); }

    void devolucao()
    {
        // A drawn number stays locked from here to the update's commit; a return left
        // without its update gives it back.
        NumeroDevolucao numeracao;
        const QVariant controla = frame::ValorConfiguracao(QStringLiteral("controla_formulario"));
        const bool sorteia = !controla.isNull() && controla.toDouble() == 0 && texto("SITUACAO") != u"I";
        const double numero = sorteia ? numeracao.sorteia(bruto("CODIGO_EMPRESA")) : valor("NOTA_ENTRADA");
        // Going through an integer gives plain digits; a double turned straight into text would
        // switch to an exponent from seven digits on.
        const QString textoNumero = QString::number(qint64(numero));
        cabecalho(textoNumero);
        itens();
        const QString observacao = frame::JuntaLinhas(texto("OBSERVACAO"));
        // A text of up to 120 characters stays on row 36. A longer one is cut at 150: 200
        // characters print as 150 and 50, and whatever lies past 450 is left out.
        if (observacao.size() > 120) {
            rd_.Imp(36, 11, observacao.left(150));
            rd_.Imp(37, 11, observacao.mid(150, 300));
        } else {
            rd_.Imp(36, 11, observacao);
        }
        totais();
        discriminacaoIcms();
        // The same text as in the header, so the top and the foot of the form cannot show
        // different numbers.
        rd_.ImpF(61, 142, textoNumero, expandido);
        // Placed after all the printing calls, so an exception in any of them leaves the return
        // without its update. It must also precede Next, because both keys are read from the
        // current row.
        if (PendenteImpressao(texto("SITUACAO")))
            numeracao.atualiza(numero, bruto("CODIGO_EMPRESA"), bruto("ID_DEVOLUCAO_CLIENTE"));
        // The feed is tied to there being another return, which keeps a blank sheet from following
        // the last one.
        devolucoes_->Next();
        if (!devolucoes_->Eof())
            rd_.Novapagina();
    }

    void cabecalho(const QString& numero)
    {
        rd_.Imp(2, 101, QStringLiteral("XX"));
        rd_.ImpF(2, 145, numero, expandido);
        rd_.ImpF(7, 2, texto("DESCRICAO_NATUREZA_OPERACAO").left(40), comp17);
        rd_.Imp(7, 51, texto("CODIGO_NATUREZA_OPERACAO"));
        rd_.Imp(10, 2, texto("RAZAO_SOCIAL_CLIENTE"));
        rd_.Imp(10, 110, DocumentoCliente(texto("TIPO_PESSOA"), texto("CGC_CLIENTE")));
        rd_.Imp(10, 145, texto("DATA_EMISSAO"));
        rd_.Imp(12, 2, texto("ENDERECO_CLIENTE"));
        rd_.Imp(12, 90, texto("BAIRRO_CLIENTE"));
        rd_.Imp(12, 123, texto("CEP_CLIENTE"));
        rd_.Imp(12, 145, texto("DATA_ENTRADA"));
        rd_.Imp(14, 2, texto("CIDADE_CLIENTE"));
        rd_.Imp(14, 64, texto("FONE_CLIENTE"));
        rd_.Imp(14, 94, texto("UF_CLIENTE"));
        rd_.Imp(14, 110, texto("INSCRICAO_ESTADUAL_CLIENTE"));
    }

    // No item limit: later items print over the rows below the item area.
    void itens()
    {
        // This local hides the method of the same name for the rest of the body.
        auto itens = ConsultaPropria(sqlItens());
        itens->ParamByName(QStringLiteral("ID_DEVOLUCAO_CLIENTE"))->SetValue(bruto("ID_DEVOLUCAO_CLIENTE"));
        itens->Open();
        const auto campo = [&itens](const char* nome) { return itens->FieldByName(QString::fromLatin1(nome)); };
        // Item n goes on row 21 + n, so the fourteenth is on row 35, the last one above the
        // observation.
        int linha = 22;
        for (itens->First(); !itens->Eof(); itens->Next(), ++linha) {
            // The code passes through a number, so leading zeros are lost: "0012" prints as "12",
            // aligned right in seven columns.
            rd_.Imp(linha, 2, AlinhaDireita(format::FormatFloat(QStringLiteral("#######"), campo("CODIGO_PRODUTO")->AsFloat()), 7));
            rd_.Imp(linha, 11, campo("DESCRICAO_PRODUTO")->AsString().left(53));
            rd_.Imp(linha, 86, campo("CODIGO_SITUACAO_TRIBUTARIA")->AsString());
            rd_.Imp(linha, 91, campo("CODIGO_UNIDADE_MEDIDA")->AsString().left(3));
            // The quantity's decimals are optional in its mask, while the weight on the next line
            // always shows three.
            rd_.Imp(linha, 97, AlinhaDireita(format::FormatFloat(QStringLiteral("00#.###"), campo("QUANTIDADE")->AsFloat()), 7));
            rd_.Imp(linha, 105, AlinhaDireita(format::FormatFloat(QStringLiteral("#,###,###.000"), campo("PESO")->AsFloat()), 12));
            rd_.Imp(linha, 117, AlinhaDireita(format::FormatFloat(kValor, campo("VALOR_UNITARIO")->AsFloat()), 10));
            rd_.Imp(linha, 138, AlinhaDireita(format::FormatFloat(kValor, campo("VALOR_TOTAL_PRODUTO")->AsFloat()), 10));
            rd_.Imp(linha, 157, format::FormatFloat(QStringLiteral("#0.0"), campo("ALIQUOTA_ICMS")->AsFloat()));
        }
    }

    void totais()
    {
        // Nothing is padded here: each amount starts at its column and grows to the right, unlike
        // the right-aligned item figures.
        const auto montante = [this](const char* campo) { return format::FormatFloat(kValor, valor(campo)); };
        // Fixed text for boxes that are not filled from the return, whatever its data.
        const QString zero = QStringLiteral("0,00");
        rd_.Imp(40, 12, montante("BASE_ICMS"));
        rd_.Imp(40, 44, montante("IMPOSTO_ICMS"));
        rd_.Imp(40, 80, zero);
        rd_.Imp(40, 110, zero);
        rd_.Imp(40, 138, montante("TOTAL_PRODUTOS"));
        rd_.Imp(42, 12, montante("FRETE"));
        rd_.Imp(42, 44, zero);
        rd_.Imp(42, 80, montante("DESPESAS_ACESSORIAS"));
        rd_.Imp(42, 110, montante("VALOR_TOTAL_IPI"));
        rd_.Imp(42, 138, montante("VALOR_TOTAL"));
        rd_.Imp(45, 4, texto("RAZAO_SOCIAL_TRANSPORTADORA"));
        rd_.Imp(45, 94, texto("TIPO_FRETE"));
        rd_.ImpF(45, 103, texto("PLACA_VEICULO"), comp12);
        rd_.Imp(45, 128, texto("CGC_TRANSPORTADORA"));
        rd_.Imp(47, 4, texto("ENDERECO_TRANSPORTADORA"));
        rd_.Imp(47, 82, texto("CIDADE_TRANSPORTADORA"));
        rd_.Imp(47, 120, texto("UF_TRANSPORTADORA"));
        rd_.Imp(47, 128, texto("INSCRICAO_ESTADUAL_TRANSP"));
        rd_.Imp(49, 15, texto("QUANTIDADE_VOLUMES"));
        rd_.Imp(49, 34, texto("ESPECIE_VOLUMES"));
        // The weight masks force three decimals but no digit before them, so a weight below one
        // starts with the separator.
        rd_.Imp(49, 116, format::FormatFloat(QStringLiteral("###.000"), valor("PESO_BRUTO")));
        rd_.Imp(49, 142, format::FormatFloat(QStringLiteral("###.000"), valor("PESO_LIQUIDO")));
    }

    void discriminacaoIcms()
    {
        // Printed before the query runs, so the heading appears even when there is no tax row
        // under it.
        rd_.Imp(52, 4, QStringLiteral("Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota"));
        // DISTINCT merges tax rows that agree in all five columns, so equal entries print once and
        // the lines need not add up to the note's totals.
        auto q = ConsultaPropria({QStringLiteral("SELECT DISTINCT CODIGO_NATUREZA_OPERACAO, "),
                                  QStringLiteral("       BASE_CALCULO, "),
                                  QStringLiteral("       ALIQUOTA,   "),
                                  QStringLiteral("       IMPOSTO_CREDITADO, "),
                                  QStringLiteral("       SUBSTR(OBSERVACOES,1,20) OBSERVACAO "),
                                  QStringLiteral("  FROM TALVO_MAT.TRIBUTACAO_ENTRADA "),
                                  QStringLiteral(" WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA "),
                                  QStringLiteral("   AND CODIGO_TIPO_IMPOSTO = 1 "),
                                  QStringLiteral("   AND CODIGO_TIPO_TRIBUTACAO = 3           ")});
        q->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))->SetValue(bruto("SEQUENCIAL_NOTA_ENTRADA"));
        q->Open();
        // Starts on the heading's row and advances before printing: the first tax row is on row 53
        // and the eighth on row 60, just above the form number on row 61.
        int linha = 52;
        for (q->First(); !q->Eof(); q->Next()) {
            ++linha;
            const QString mascara = QStringLiteral("#,###,##0.00");
            // The widths keep neighbours apart: 7 from column 4 ends before 13, 12 from column 13
            // before 26, and 22 from column 26 before 51.
            rd_.Imp(linha, 4, frame::PreencheEsquerda(Texto(*q, "CODIGO_NATUREZA_OPERACAO"), 7));
            rd_.Imp(linha, 13, frame::PreencheEsquerda(format::FormatFloat(mascara, Valor(*q, "BASE_CALCULO")), 12));
            rd_.Imp(linha, 26, frame::PreencheDireita(Texto(*q, "OBSERVACAO"), 22));
            rd_.Imp(linha, 51, frame::PreencheEsquerda(format::FormatFloat(mascara, Valor(*q, "IMPOSTO_CREDITADO")), 12));
            rd_.Imp(linha, 68, format::FormatFloat(QStringLiteral("##0.00"), Valor(*q, "ALIQUOTA")));
        }
    }

    // Both references are borrowed from the caller and must outlive the object; only the query
    // below is owned.
    plugin::ReturnNotesContext& contexto_;
    TRDprint& rd_;
    std::unique_ptr<db::Query> devolucoes_;
};

} // namespace

void ImprimeNotaDevolucaoVorlenaNorte(void* /*owner*/, void* printer)
{
    // The context is obtained here and not from the owner argument, which goes unused.
    auto& contexto = ContextoDevolucao();
    DevolucaoVorlenaNorte(contexto, ComponenteDevolucao(printer)).imprime();
}

} // namespace talvo::layouts
