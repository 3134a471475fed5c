/*
 * Prints one page per return after the user confirms the job. imprime prepares the preview, the
 * page geometry and the query; devolucao settles the form number, writes heading, items,
 * observation, totals and the entry note's ICMS lines, stores the number and moves the query to
 * the next return. The number is settled first because it is printed both at the top and at the
 * foot, and stored after the page is written. The methods share the open query, whose current row
 * is the return being printed.
 */
#include "layouts/return/U_Impressao_Nota_Devolucao_Ormelo.h"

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

// Builds the item query from shared columns and joins with this form's own columns between them,
// so the last column added here must have no comma after it. The line total depends on the unit: a
// KG product of weight 12.5 at 4.00 gives 50.00 whatever its quantity, while 3 pieces at 4.00 give
// 12.00. The return's id stays a parameter for itens to bind.
QStringList sqlItens()
{
    QStringList sql = ColunasItemDevolucao();
    sql << QStringLiteral("       DECODE(PRODUTO.CODIGO_UNIDADE_MEDIDA, 'KG', DEVOLUCAO_CLIENTE_ITEM.PESO * "
                          "DEVOLUCAO_CLIENTE_ITEM.VALOR_UNITARIO, DEVOLUCAO_CLIENTE_ITEM.QUANTIDADE * "
                          "DEVOLUCAO_CLIENTE_ITEM.VALOR_UNITARIO) VALOR_TOTAL_PRODUTO,")
        << QStringLiteral("       PRODUTO.CODIGO_PRODUTO, PRODUTO.DESCRICAO_FATURAMENTO DESCRICAO_PRODUTO, ")
        << QStringLiteral("       PRODUTO.CODIGO_UNIDADE_MEDIDA,")
        << QStringLiteral("       ITEM_GRUPO_ICMS.CODIGO_SITUACAO_TRIBUTARIA, ITEM_GRUPO_ICMS.ALIQUOTA ALIQUOTA_ICMS");
    sql << JuncoesItensDevolucao();
    sql << QStringLiteral(" ORDER BY DEVOLUCAO_CLIENTE_ITEM.ID_DEVOLUCAO_CLIENTE_ITEM, PRODUTO.DESCRICAO_FATURAMENTO ");
    return sql;
}

class DevolucaoOrmelo {
public:
    DevolucaoOrmelo(plugin::ReturnNotesContext& contexto, TRDprint& rd)
        : contexto_(contexto)
        , rd_(rd)
    {
    }

    void imprime()
    {
        // Asked before the printer or the database is touched, so a refusal leaves no job open.
        if (!contexto_.confirmaImpressao())
            return;
        rd_.OpcoesPreview.Preview = true;
        // The observation's second piece runs up to 300 characters from column 9.
        Geometria g{72, 170, Seis, S20cpp};
        g.alarga = true;
        IniciaTrabalho(rd_, contexto_, Inicio::Direto, g);
        // The flags ask the shared query for what this page reads beyond the common columns, among
        // them the two substitution amounts in totais.
        VarianteDevolucao variante;
        variante.observacaoDevolucao = true;
        variante.volumesZero = true;
        variante.substituicao = true;
        devolucoes_ = AbreDevolucoes(variante, LePropriedade(contexto_.idPropriedadeRural()));
        while (!devolucoes_->Eof())
            ImprimeDocumento(rd_, [this] { devolucao(); });
        devolucoes_->Close();
        rd_.Fechar();
    }

private:
    QString texto(const char* campo) const { return Texto(*devolucoes_, campo); }
    double valor(const char* campo) const { return Valor(*devolucoes_, campo); }
    // Keeps the field's own type and null for use as a query parameter.
    QVariant bruto(const char* campo) const { return devolucoes_->FieldByName(QString::fromLatin1(campo))->Value(); }

    void devolucao()
    {
        // A drawn number stays locked, in one transaction, from here to the update's
        // commit, so two workstations never print one number; a return left without its
        // update gives it back.
        NumeroDevolucao numeracao;
        const QVariant controla = frame::ValorConfiguracao(QStringLiteral("controla_formulario"));
        // A new number is drawn when the setting exists and equals 0 and the return is not yet in
        // state I. A missing setting, another value or a reprint falls back to the entry note's
        // number, and the counter is left alone.
        const bool sorteia = !controla.isNull() && controla.toDouble() == 0 && texto("SITUACAO") != u"I";
        const double numero = sorteia ? numeracao.sorteia(bruto("CODIGO_EMPRESA")) : valor("NOTA_ENTRADA");
        // The cast to an integer keeps the digits whole: QString::number on a double uses six
        // significant digits and would turn 1234567 into 1.23457e+06.
        const QString textoNumero = QString::number(qint64(numero));
        cabecalho(textoNumero);
        itens();
        const QString observacao = frame::JuntaLinhas(texto("OBSERVACAO"));
        // A text of 200 characters puts 150 on row 41 and the other 50 on row 42. The two pieces
        // cover 450 characters at most, and what lies beyond is not printed.
        if (observacao.size() > 120) {
            rd_.Imp(41, 9, observacao.left(150));
            rd_.Imp(42, 9, observacao.mid(150, 300));
        } else {
            rd_.Imp(41, 9, observacao);
        }
        totais();
        tributacaoEntrada();
        rd_.ImpF(68, 107, textoNumero, expandido);
        // Also runs when the number was not drawn, storing the entry note's own number for a
        // return not yet in state I. It must come before Next, as the company and the id are read
        // from the current row.
        if (texto("SITUACAO") != u"I")
            numeracao.atualiza(numero, bruto("CODIGO_EMPRESA"), bruto("ID_DEVOLUCAO_CLIENTE"));
        devolucoes_->Next();
        if (!devolucoes_->Eof())
            rd_.Novapagina();
    }

    void cabecalho(const QString& numero)
    {
        rd_.ImpF(7, 144, numero, expandido);
        rd_.Imp(8, 119, QStringLiteral("XX"));
        rd_.Imp(14, 8, texto("DESCRICAO_NATUREZA_OPERACAO").left(40));
        rd_.Imp(14, 52, texto("CODIGO_NATUREZA_OPERACAO"));
        rd_.Imp(17, 9, texto("RAZAO_SOCIAL_CLIENTE"));
        rd_.Imp(17, 115, DocumentoCliente(texto("TIPO_PESSOA"), texto("CGC_CLIENTE")));
        rd_.Imp(17, 150, texto("DATA_EMISSAO"));
        rd_.Imp(19, 9, texto("ENDERECO_CLIENTE"));
        rd_.Imp(19, 89, texto("BAIRRO_CLIENTE"));
        rd_.Imp(19, 128, texto("CEP_CLIENTE"));
        rd_.Imp(19, 150, texto("DATA_ENTRADA"));
        rd_.Imp(21, 9, texto("CIDADE_CLIENTE"));
        rd_.Imp(21, 70, texto("FONE_CLIENTE"));
        rd_.Imp(21, 98, texto("UF_CLIENTE"));
        rd_.Imp(21, 120, texto("INSCRICAO_ESTADUAL_CLIENTE"));
    }

    // No item limit: later items print over the rows below the item area.
    void itens()
    {
        auto itens = ConsultaPropria(sqlItens());
        itens->ParamByName(QStringLiteral("ID_DEVOLUCAO_CLIENTE"))->SetValue(bruto("ID_DEVOLUCAO_CLIENTE"));
        itens->Open();
        const auto campo = [&itens](const char* nome) { return itens->FieldByName(QString::fromLatin1(nome)); };
        const auto numero = [&campo](const char* mascara, const char* nome, int largura) {
            return AlinhaDireita(format::FormatFloat(QString::fromLatin1(mascara), campo(nome)->AsFloat()), largura);
        };
        // Thirteen items fill rows 28 to 40, the last row before the observation's.
        int linha = 28;
        for (itens->First(); !itens->Eof(); itens->Next(), ++linha) {
            rd_.Imp(linha, 18, campo("DESCRICAO_PRODUTO")->AsString().left(53));
            rd_.Imp(linha, 70, numero("#,###,###.000", "PESO", 12));
            rd_.Imp(linha, 91, campo("CODIGO_SITUACAO_TRIBUTARIA")->AsString());
            rd_.Imp(linha, 97, campo("CODIGO_UNIDADE_MEDIDA")->AsString().left(3));
            rd_.Imp(linha, 100, numero("00#.###", "QUANTIDADE", 7));
            rd_.Imp(linha, 108, numero("###,###,##0.00", "VALOR_UNITARIO", 10));
            rd_.Imp(linha, 135, numero("###,###,##0.00", "VALOR_TOTAL_PRODUTO", 10));
            rd_.Imp(linha, 156, format::FormatFloat(QStringLiteral("##0.00"), campo("ALIQUOTA_ICMS")->AsFloat()));
        }
    }

    void totais()
    {
        const auto montante = [this](const char* campo) { return format::FormatFloat(kValor, valor(campo)); };
        rd_.Imp(45, 26, montante("BASE_ICMS"));
        rd_.Imp(45, 60, montante("IMPOSTO_ICMS"));
        rd_.Imp(45, 90, montante("BASE_ICMS_SUBSTITUICAO"));
        rd_.Imp(45, 120, montante("IMPOSTO_ICMS_SUBSTITUICAO"));
        rd_.Imp(45, 148, montante("TOTAL_PRODUTOS"));
        rd_.Imp(47, 26, montante("FRETE"));
        rd_.Imp(47, 60, QStringLiteral("0,00"));
        rd_.Imp(47, 90, montante("DESPESAS_ACESSORIAS"));
        rd_.Imp(47, 120, montante("VALOR_TOTAL_IPI"));
        rd_.Imp(47, 148, montante("VALOR_TOTAL"));
        rd_.Imp(50, 9, texto("RAZAO_SOCIAL_TRANSPORTADORA"));
        rd_.Imp(50, 92, texto("TIPO_FRETE"));
        rd_.ImpF(50, 103, texto("PLACA_VEICULO"), comp12);
        rd_.Imp(50, 138, texto("CGC_TRANSPORTADORA"));
        rd_.Imp(52, 9, texto("ENDERECO_TRANSPORTADORA"));
        rd_.Imp(52, 79, texto("CIDADE_TRANSPORTADORA"));
        rd_.Imp(52, 122, texto("UF_TRANSPORTADORA"));
        rd_.Imp(52, 138, texto("INSCRICAO_ESTADUAL_TRANSP"));
        rd_.Imp(54, 20, texto("QUANTIDADE_VOLUMES"));
        rd_.Imp(54, 34, texto("ESPECIE_VOLUMES"));
        rd_.Imp(54, 130, format::FormatFloat(QStringLiteral("###.000"), valor("PESO_BRUTO")));
        rd_.Imp(54, 152, format::FormatFloat(QStringLiteral("###.000"), valor("PESO_LIQUIDO")));
    }

    // The ICMS the entry note credits, by nature of operation.
    void tributacaoEntrada()
    {
        rd_.Imp(57, 10, QStringLiteral("Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota"));
        // Reads the tax lines of the entry note behind the return; a return without one matches
        // nothing and prints the heading alone. DISTINCT works on the observation already cut to
        // 20 characters, so lines that differ only after that point come out as one.
        auto q = ConsultaPropria({QStringLiteral("SELECT DISTINCT CODIGO_NATUREZA_OPERACAO, "),
                                  QStringLiteral("       BASE_CALCULO, "),
                                  QStringLiteral("       ALIQUOTA,   "),
                                  QStringLiteral("       IMPOSTO_CREDITADO, "),
                                  QStringLiteral("       SUBSTR(OBSERVACOES,1,20) OBSERVACAO "),
                                  QStringLiteral("  FROM TALVO_MAT.TRIBUTACAO_ENTRADA "),
                                  QStringLiteral(" WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA "),
                                  QStringLiteral("   AND CODIGO_TIPO_IMPOSTO = 1 "),
                                  QStringLiteral("   AND CODIGO_TIPO_TRIBUTACAO = 3")});
        q->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))->SetValue(bruto("SEQUENCIAL_NOTA_ENTRADA"));
        q->Open();
        // Starts on the heading's row and steps before printing, so the lines begin on row 58 and
        // ten of them reach row 67, just above the number at the foot. The padding widths fit the
        // heading: 7 characters from column 10 end before the base at column 19.
        int linha = 57;
        const QString mascara = QStringLiteral("#,###,##0.00");
        for (q->First(); !q->Eof(); q->Next()) {
            ++linha;
            rd_.Imp(linha, 10, frame::PreencheEsquerda(Texto(*q, "CODIGO_NATUREZA_OPERACAO"), 7));
            rd_.Imp(linha, 19, frame::PreencheEsquerda(format::FormatFloat(mascara, Valor(*q, "BASE_CALCULO")), 12));
            rd_.Imp(linha, 32, frame::PreencheDireita(Texto(*q, "OBSERVACAO"), 22));
            rd_.Imp(linha, 57, frame::PreencheEsquerda(format::FormatFloat(mascara, Valor(*q, "IMPOSTO_CREDITADO")), 12));
            rd_.Imp(linha, 74, format::FormatFloat(QStringLiteral("##0.00"), Valor(*q, "ALIQUOTA")));
        }
    }

    plugin::ReturnNotesContext& contexto_;
    TRDprint& rd_;
    std::unique_ptr<db::Query> devolucoes_;
};

} // namespace

void ImprimeNotaDevolucaoOrmelo(void* /*owner*/, void* printer)
{
    auto& contexto = ContextoDevolucao();
    DevolucaoOrmelo(contexto, ComponenteDevolucao(printer)).imprime();
}

} // namespace talvo::layouts
