/*
 * Walks a query of returns and writes each record to a text-mode printer at fixed rows and
 * columns. The run starts the job, opens the query and hands one return at a time to a guarded
 * call that prints header, items, observations and totals in that order. The query position is the
 * shared state: these steps read the current record, so it advances only after the totals are out
 * and a pending number has been stored. Items and observations share one line limit, checked
 * before the totals.
 */
#include "layouts/return/U_ImpressaoNotaDevolucaoDunavel.h"

#include "layouts/return/DevolucaoFrame.h"

#include "frame/U_Rotinas.h"
#include "frame/U_Utilitarios.h"
#include "platform/db/Query.h"
#include "platform/format/Numbers.h"
#include "platform/plugin/HostContexts.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

namespace talvo::layouts {

using namespace textprint;

namespace {

// Items start on row 22 and the totals sit on row 41. Thirteen counted lines plus the blank row
// before the observations reach row 35 at most, unless an item observation adds rows of its own.
constexpr int kLimite = 13;
const QString kValor = QStringLiteral("###,###,##0.00");

class DevolucaoDunavel {
public:
    DevolucaoDunavel(plugin::ReturnNotesContext& contexto, TRDprint& rd)
        : contexto_(contexto)
        , rd_(rd)
    {
    }

    void imprime()
    {
        if (!IniciaTrabalho(rd_, contexto_, Inicio::Setup, {66, 160, Seis, S20cpp, true}))
            return;
        // The loop below does not move the query; devolucao calls Next near its end. A path that
        // returned normally without that call would print the same record again without end.
        devolucoes_ = AbreDevolucoes({}, LePropriedade(contexto_.idPropriedadeRural()));
        while (!devolucoes_->Eof())
            ImprimeDocumento(rd_, [this] { devolucao(); });
        devolucoes_->Close();
        rd_.Fechar();
    }

private:
    QString texto(const char* campo) const { return Texto(*devolucoes_, campo); }
    double valor(const char* campo) const { return Valor(*devolucoes_, campo); }
    // Hands the field over as a QVariant, with no conversion to text or number; used for the keys
    // given to the item query and to atualiza.
    QVariant bruto(const char* campo) const
    {
        return devolucoes_->FieldByName(QString::fromLatin1(campo))->Value();
    }

    void devolucao()
    {
        const double numero = valor("NOTA_ENTRADA");
        cabecalho(numero);
        // linha is the last row used, so the first item lands on 22; linhas is what counts against
        // kLimite. itens raises both by reference, while the blank row after it raises linha only.
        int linha = 21, linhas = 0;
        itens(linha, linhas);
        ++linha;
        // Cuts the joined text into strips of 141 characters: 300 characters give 141, 141 and 18,
        // three counted lines. Removing more than is left empties the string and ends the loop; a
        // blank text prints nothing.
        for (QString resto = frame::JuntaLinhas(texto("OBSERVACOES")).trimmed(); !resto.isEmpty(); resto.remove(0, 141)) {
            ++linha;
            ++linhas;
            rd_.Imp(linha, 11, resto.left(141));
        }
        // The count is complete only after the observations, when the rows are already written.
        // Abort leaves the method here, so a refused return gets no totals and its number is not
        // stored.
        if (linhas > kLimite) {
            ui::MessageDlg(QStringLiteral("A nota possui mais itens que o permitido!"), ui::mtInformation, {ui::mbOK});
            ui::Abort();
        }
        totais();
        if (PendenteImpressao(texto("SITUACAO_DEVOLUCAO")))
            NumeroDevolucao().atualiza(numero, bruto("CODIGO_EMPRESA"), bruto("ID_DEVOLUCAO_CLIENTE"));
        // Must follow the update, whose keys come from the current record. The page break depends
        // on another return being there, so the last one is not followed by an empty page.
        devolucoes_->Next();
        if (!devolucoes_->Eof())
            rd_.Novapagina();
    }

    void cabecalho(double numero)
    {
        rd_.Imp(4, 96, QStringLiteral("XX"));
        rd_.ImpF(4, 128, format::FormatFloat(QStringLiteral("000000"), numero), expandido);
        rd_.ImpF(9, 1, texto("DESCRICAO_NATUREZA_OPERACAO").left(40), comp17);
        rd_.Imp(9, 52, texto("CODIGO_NATUREZA_OPERACAO"));
        rd_.Imp(12, 1, texto("RAZAO_SOCIAL_CLIENTE"));
        rd_.Imp(12, 96, DocumentoCliente(texto("TIPO_PESSOA"), texto("CGC_CLIENTE")));
        rd_.Imp(12, 138, texto("DATA_EMISSAO"));
        rd_.Imp(14, 1, texto("ENDERECO_CLIENTE"));
        rd_.Imp(14, 83, texto("BAIRRO_CLIENTE"));
        rd_.Imp(14, 111, texto("CEP_CLIENTE"));
        rd_.Imp(14, 138, texto("DATA_ENTRADA"));
        rd_.Imp(16, 1, texto("CIDADE_CLIENTE"));
        rd_.Imp(16, 68, texto("FONE_CLIENTE"));
        rd_.Imp(16, 89, texto("UF_CLIENTE"));
        rd_.Imp(16, 96, texto("INSCRICAO_ESTADUAL_CLIENTE"));
    }

    void itens(int& linha, int& linhas)
    {
        auto itens = ConsultaPropria(SqlItensComDescontos());
        itens->ParamByName(QStringLiteral("ID_DEVOLUCAO_CLIENTE"))->SetValue(bruto("ID_DEVOLUCAO_CLIENTE"));
        itens->Open();
        const auto campo = [&itens](const char* nome) { return itens->FieldByName(QString::fromLatin1(nome)); };
        for (itens->First(); !itens->Eof(); itens->Next()) {
            ++linha;
            ++linhas;
            // The code is tested first: with one, the record is a product and its OBSERVACAO is
            // not looked at. Without one, a null OBSERVACAO means a discount line and a filled one
            // an observation.
            if (!campo("CODIGO_PRODUTO")->IsNull()) {
                rd_.Imp(linha, 1, AlinhaDireita(format::FormatFloat(QStringLiteral("#####"), campo("CODIGO_PRODUTO")->AsFloat()), 5));
                rd_.Imp(linha, 9, campo("DESCRICAO_PRODUTO")->AsString().left(40));
                rd_.Imp(linha, 76, campo("CLASSIFICACAO_FISCAL")->AsString().left(5));
                rd_.Imp(linha, 84, campo("CODIGO_SITUACAO_TRIBUTARIA")->AsString());
                rd_.Imp(linha, 93, campo("CODIGO_UNIDADE_MEDIDA")->AsString().left(3));
                rd_.Imp(linha, 97, AlinhaDireita(format::FormatFloat(QStringLiteral("#,###,###.000"), campo("PESO")->AsFloat()), 7));
                rd_.Imp(linha, 108, AlinhaDireita(format::FormatFloat(kValor, campo("VALOR_UNITARIO")->AsFloat()), 10));
                rd_.Imp(linha, 127, AlinhaDireita(format::FormatFloat(kValor, campo("VALOR_TOTAL_PRODUTO")->AsFloat()), 10));
                rd_.Imp(linha, 145, format::FormatFloat(QStringLiteral("#0.0"), campo("ALIQUOTA_ICMS")->AsFloat()));
            } else if (campo("OBSERVACAO")->IsNull()) {
                rd_.Imp(linha, 11, campo("DESCRICAO_PRODUTO")->AsString().left(40));
                if (campo("VALOR_DESCONTO")->AsFloat() > 0)
                    rd_.Imp(linha, 135,
                            AlinhaDireita(format::FormatFloat(QStringLiteral("#,0.00;0"), campo("VALOR_DESCONTO")->AsFloat()), 10));
            } else {
                // The rows the observation adds are not counted.
                ImprimeObservacao(rd_, campo("OBSERVACAO")->AsString(), linha, 8);
            }
        }
    }

    void totais()
    {
        const auto montante = [this](const char* campo) { return format::FormatFloat(kValor, valor(campo)); };
        // Fills the three cells for which no field is read.
        const QString zero = QStringLiteral("0,00");
        rd_.Imp(41, 19, montante("BASE_ICMS"));
        rd_.Imp(41, 50, montante("IMPOSTO_ICMS"));
        rd_.Imp(41, 85, zero);
        rd_.Imp(41, 115, zero);
        rd_.Imp(41, 140, montante("TOTAL_PRODUTOS"));
        rd_.Imp(43, 19, montante("FRETE"));
        rd_.Imp(43, 54, zero);
        rd_.Imp(43, 85, montante("DESPESAS_ACESSORIAS"));
        rd_.Imp(43, 115, montante("VALOR_TOTAL_IPI"));
        rd_.Imp(43, 140, montante("VALOR_TOTAL"));
        rd_.Imp(46, 2, texto("RAZAO_SOCIAL_TRANSPORTADORA"));
        rd_.Imp(46, 73, texto("TIPO_FRETE"));
        rd_.ImpF(46, 79, texto("PLACA_VEICULO"), comp12);
        rd_.Imp(46, 105, texto("CGC_TRANSPORTADORA"));
        rd_.Imp(48, 2, texto("ENDERECO_TRANSPORTADORA"));
        rd_.Imp(48, 70, texto("CIDADE_TRANSPORTADORA"));
        rd_.Imp(48, 97, texto("UF_TRANSPORTADORA"));
        rd_.Imp(48, 105, texto("INSCRICAO_ESTADUAL_TRANSP"));
        rd_.Imp(50, 11, texto("QUANTIDADE_VOLUMES"));
        rd_.Imp(50, 20, texto("ESPECIE_VOLUMES"));
        const QString peso = QStringLiteral("#,##0.000");
        rd_.Imp(50, 105, frame::PreencheEsquerda(format::FormatFloat(peso, valor("PESO_BRUTO")), 9));
        rd_.Imp(50, 138, frame::PreencheEsquerda(format::FormatFloat(peso, valor("PESO_LIQUIDO")), 9));
    }

    plugin::ReturnNotesContext& contexto_;
    TRDprint& rd_;
    std::unique_ptr<db::Query> devolucoes_;
};

} // namespace

void ImprimeNotaDevolucaoDunavel(void* /*owner*/, void* printer)
{
    auto& contexto = ContextoDevolucao();
    DevolucaoDunavel(contexto, ComponenteDevolucao(printer)).imprime();
}

} // namespace talvo::layouts
