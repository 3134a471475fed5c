/*
 * Prints the selected invoices on a preprinted form by writing text at fixed rows and columns of
 * the window's printer component. One object runs the whole job: it opens the invoice query, then
 * for each row gets a form number, draws header, items and footer, records the number and moves
 * on. The steps share the open queries and the window's number field, so their order matters: the
 * footer reads the item query that the item step left open, and the tax block reads queries the
 * footer reopened.
 */
#include "layouts/outgoing/U_Impressao_Nota_Saida_Bermuno.h"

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
// Twelve characters long, the same width `tributacao` passes to `Mascara` with it.
const QString kResumo = QStringLiteral("#,###,##0.00");

class NotaBermuno {
public:
    // The components are looked up by name on the window and kept as references, so the window
    // must outlive this object.
    explicit NotaBermuno(plugin::PrintForm& forma)
        : forma_(forma)
        , rd_(Componente(forma, QStringLiteral("RDprint")))
        , notas_(Consulta(forma, QStringLiteral("Q_Imprime_Nota")))
        , itens_(Consulta(forma, QStringLiteral("Q_Item_Nota")))
    {
    }

    // Cancelling the dialog returns before the printer or the invoice query is opened, so no
    // number is drawn and no invoice is updated.
    void imprime()
    {
        calculo_ = frame::ValorConfiguracao(QStringLiteral("calculo_faturamento")).toString();
        if (!DialogoImpressora(forma_, QStringLiteral("PrintDialog1")).Execute())
            return;
        rd_.TamanhoQteLinhas = 66;
        rd_.TamanhoQteColunas = 166;
        rd_.FonteTamanhoPadrao = S12cpp;
        rd_.Abrir();
        // The invoice query has to be open before the loop tests `Eof`; each pass relies on `nota`
        // to advance the cursor, or the loop would not end.
        ImprimeDocumento(rd_, [this] { AbreNotas(forma_, Canal::Tabela); });
        while (!notas_.Eof())
            ImprimeDocumento(rd_, [this] { nota(); });
        notas_.Close();
        rd_.Fechar();
    }

private:
    QString texto(const char* campo) const { return notas_.FieldByName(QString::fromLatin1(campo))->AsString(); }
    double valor(const char* campo) const { return notas_.FieldByName(QString::fromLatin1(campo))->AsFloat(); }
    QVariant bruto(const char* campo) const { return notas_.FieldByName(QString::fromLatin1(campo))->Value(); }
    // The window's field is the one store of the current number: `nota` writes it, while header,
    // footer and update read it back. Text that is not a number reads as 0.
    double numero() const { return forma_.field(QStringLiteral("numero_nota_inicial")).toDouble(); }
    // True when the window supplies the starting number and the run counts up from it; an empty or
    // zero field means each number is drawn from the company's counter.
    bool controla() const { return forma_.field(QStringLiteral("controla_formulario")).toDouble() > 0; }
    QString montante(const char* campo) const { return Mascara(kValor, valor(campo)); }

    void nota()
    {
        // The number is drawn under the counter's lock; the update block commits it, an
        // error rolls it back with the lock.
        std::optional<NumeroFormulario> sorteio;
        // `sorteio` is declared outside this block so that it lives until `nota` returns, past the
        // update. The drawn number goes into the window's field before `cabecalho`, which prints
        // it from there.
        if (!controla()) {
            sorteio.emplace(frame::Data_Base());
            forma_.setField(QStringLiteral("numero_nota_inicial"), sorteio->proximo(bruto("Codigo_Empresa")));
        }
        cabecalho();
        itens();
        rodape();
        AtualizaNota(forma_, numero());
        // Counting up waits until the update has used the current number: an invoice printed as
        // 1500 leaves 1501 in the field for the next one.
        if (controla())
            forma_.setField(QStringLiteral("numero_nota_inicial"), numero() + 1);
        notas_.Next();
        // The page break depends on the row just reached, so three invoices get two breaks and no
        // blank sheet follows the last.
        if (!notas_.Eof())
            rd_.Novapagina();
    }

    void cabecalho()
    {
        const QString numeroForm = Mascara(QStringLiteral("000000"), numero());
        rd_.Imp(2, 61, QStringLiteral("XX"));
        rd_.Imp(2, 88, numeroForm);
        // Cut to 28 characters, the text fills columns 2 to 29 and stays clear of the operation
        // code at column 31.
        rd_.Imp(7, 2, texto("DESCRICAO_NATUREZA_OPERACAO").left(28));
        rd_.Imp(7, 31, texto("CODIGO_NATUREZA_OPERACAO"));
        rd_.Imp(10, 2, texto("NOME_ENTIDADE_CLIENTE"));
        rd_.Imp(10, 62, DocumentoCliente(texto("TIPO_PESSOA"), texto("CGC_CLIENTE")));
        rd_.Imp(10, 86, texto("DATA_EMISSAO"));
        rd_.Imp(12, 2, texto("ENDERECO_CLIENTE"));
        rd_.Imp(12, 53, texto("BAIRRO_CLIENTE"));
        rd_.Imp(12, 73, texto("CEP_CLIENTE"));
        rd_.Imp(12, 86, texto("DATA_SAIDA"));
        rd_.Imp(14, 2, texto("CIDADE_CLIENTE"));
        rd_.Imp(14, 37, texto("FONE_CLIENTE"));
        rd_.Imp(14, 57, texto("UF_CLIENTE"));
        // The database formats the registration from the person type and state. Selecting from
        // DUAL gives exactly one row, so the result is read without an `Eof` test.
        auto inscricao = ConsultaPropria({QStringLiteral(
            "Select talvo.formata_rg_inscricao(:inscricao, :tipo_pessoa, :uf ) INSCRICAO_ESTADUAL_CLIENTE From DUAL ")});
        inscricao->ParamByName(QStringLiteral("inscricao"))->SetAsString(texto("INSCRICAO_ESTADUAL_CLIENTE"));
        inscricao->ParamByName(QStringLiteral("tipo_pessoa"))->SetAsString(texto("TIPO_PESSOA"));
        inscricao->ParamByName(QStringLiteral("uf"))->SetAsString(texto("UF_CLIENTE"));
        inscricao->Open();
        rd_.Imp(14, 62, inscricao->FieldByName(QStringLiteral("INSCRICAO_ESTADUAL_CLIENTE"))->AsString());
        if (UtilizaSeloFiscal(forma_))
            rd_.Imp(15, 10, QStringLiteral("ESTA NF ACOMPANHA SELO FISCAL N. ") + texto("SELO_FISCAL"));
    }

    // Items from row 23 without a limit; the body observation's first row by the item
    // count (ten items keep the row below the last item).
    void itens()
    {
        itens_.Close();
        // The replacement statement must take the same `sequencial_nota_saida` parameter and
        // return the same columns, since the code below serves both. The text is swapped while the
        // query is closed and before the parameter is set.
        if (calculo_ == u"METODO_J")
            itens_.SQL().setLines(Consulta(forma_, QStringLiteral("Q_Item_Nota_MetodoC")).SQL().lines());
        itens_.ParamByName(QStringLiteral("sequencial_nota_saida"))->SetValue(bruto("sequencial_nota_saida"));
        itens_.Open();
        const auto campo = [this](const char* nome) { return itens_.FieldByName(QString::fromLatin1(nome)); };
        int linha = 23, n = 0;
        for (itens_.First(); !itens_.Eof(); itens_.Next()) {
            rd_.Imp(linha, 1, Mascara(QStringLiteral("#####"), campo("CODIGO_PRODUTO")->AsFloat(), 5));
            // Forty characters from column 7 end at column 46, before the tax situation at column
            // 51.
            rd_.Imp(linha, 7, campo("DESCRICAO")->AsString().left(40));
            rd_.Imp(linha, 65, Mascara(QStringLiteral("#####.00"), campo("PESO_LIQUIDO")->AsFloat(), 6));
            rd_.Imp(linha, 51, campo("CODIGO_SITUACAO_TRIBUTARIA")->AsString());
            rd_.Imp(linha, 55, campo("CODIGO_UNIDADE_MEDIDA")->AsString().left(3));
            rd_.Imp(linha, 57, Mascara(QStringLiteral("00#.###"), campo("QUANTIDADE")->AsFloat(), 7));
            rd_.Imp(linha, 72, Mascara(QStringLiteral("###,##0.00"), campo("VALOR_UNITARIO")->AsFloat(), 8));
            rd_.Imp(linha, 83, Mascara(kValor, campo("TOTAL_ITEM")->AsFloat(), 10));
            rd_.Imp(linha, 94, Mascara(QStringLiteral("#0"), campo("ALIQUOTA_ICMS")->AsFloat()));
            ++linha;
            ++n;
        }
        // Nine items or fewer, even none, start the observations at row 34. Ten fill rows 23 to 32
        // and leave 33; eleven would leave 34 but are moved to 35, where twelve end up anyway.
        if (n <= 9)
            linha = 34;
        else if (n == 11 || n == 12)
            linha = 35;
        else if (n >= 13)
            linha = 36;
        // Comes before the loop below, which walks `Q_Observacao` without opening it.
        AbreObservacao(forma_, bruto("sequencial_nota_saida"));
        // Stored line breaks are joined first, then the text is wrapped again at 61 characters.
        // `linha` is captured by reference, so texts follow one another: a body text of two lines
        // from row 34 puts the next observation on row 36.
        const auto imprimeQuebrado = [this, &linha](const QString& t) {
            for (const QString& l : QuebraTexto(frame::JuntaLinhas(t), 61))
                rd_.Imp(linha++, 11, l);
        };
        if (!notas_.FieldByName(QStringLiteral("OBSERVACOES_CORPO"))->IsNull())
            imprimeQuebrado(texto("OBSERVACOES_CORPO"));
        db::Query& observacao = Consulta(forma_, QStringLiteral("Q_Observacao"));
        for (observacao.First(); !observacao.Eof(); observacao.Next())
            imprimeQuebrado(observacao.FieldByName(QStringLiteral("observacao"))->AsString());
    }

    void rodape()
    {
        const QVariant sequencial = bruto("sequencial_nota_saida");
        // Must precede `FreteEmBranco` and `tributacao`, which reads `Q_Parametros` and `Q_Frete`
        // without opening them. The freight type comes from the item query, so `itens` has to have
        // run and left it open.
        ReabreParametrosEFrete(forma_, sequencial, itens_.FieldByName(QStringLiteral("tipo_frete"))->AsString());
        db::Query& peso = Consulta(forma_, QStringLiteral("Q_PesoNota"));
        peso.Close();
        peso.ParamByName(QStringLiteral("sequencial_nota_saida"))->SetValue(sequencial);
        peso.Open();

        if (!notas_.FieldByName(QStringLiteral("OBSERVACOES"))->IsNull())
            rd_.Imp(38, 40, texto("OBSERVACOES"));
        const QString zero = QStringLiteral("0,00");
        rd_.Imp(40, 14, montante("BASE_ICMS"));
        rd_.Imp(40, 30, montante("IMPOSTO_ICMS"));
        rd_.Imp(40, 55, zero);
        rd_.Imp(40, 70, zero);
        rd_.Imp(40, 82, montante("TOTAL_PRODUTOS"));
        rd_.Imp(42, 14, FreteEmBranco(forma_) ? zero : montante("FRETE"));
        rd_.Imp(42, 30, zero);
        rd_.Imp(42, 55, montante("DESPESAS_ACESSORIAS"));
        rd_.Imp(42, 70, montante("VALOR_TOTAL_IPI"));
        rd_.Imp(42, 82, montante("VALOR_TOTAL"));

        rd_.Imp(45, 2, texto("RAZAO_SOCIAL_TRANSPORTADORA"));
        rd_.Imp(45, 57, texto("TIPO_FRETE"));
        rd_.Imp(45, 59, texto("PLACA_VEICULO"));
        rd_.Imp(45, 75, texto("CGC_TRANSPORTADORA"));
        rd_.Imp(47, 2, texto("ENDERECO_TRANSPORTADORA"));
        rd_.Imp(47, 48, texto("CIDADE_TRANSPORTADORA"));
        rd_.Imp(47, 70, texto("UF_TRANSPORTADORA"));
        rd_.Imp(47, 75, texto("INSCRICAO_ESTADUAL_TRANSP"));
        rd_.Imp(49, 10, texto("QUANTIDADE_VOLUMES"));
        rd_.Imp(49, 20, itens_.FieldByName(QStringLiteral("QUANTIDADE"))->AsFloat() <= 1 ? texto("ESPECIE_VOLUMES")
                                                                                       : QStringLiteral("DIVERSOS"));
        rd_.Imp(49, 67, Mascara(QStringLiteral("###.000"), valor("PESO_BRUTO")));
        // The net weight comes from its own query, opened above for this invoice, while the gross
        // weight is a field of the invoice row.
        rd_.Imp(49, 84, Mascara(QStringLiteral("###.000"), peso.FieldByName(QStringLiteral("peso_liquido"))->AsFloat()));
        rd_.Imp(51, 20, QStringLiteral("Pedido No. - ") + texto("NUMERO_PEDIDO"));

        tributacao();

        rd_.Imp(61, 86, Mascara(QStringLiteral("000000"), numero()));
        rd_.Imp(63, 20, texto("NOME_CLIENTE"));
        rd_.Imp(63, 75, QStringLiteral("R$ ") + montante("VALOR_TOTAL"));
    }

    // From row 52: the transport-service lines of a company with a freight base, or the
    // ICMS summary, reduced by the freight when the company prints freight.
    void tributacao()
    {
        db::Query& parametros = Consulta(forma_, QStringLiteral("Q_Parametros"));
        const double p = parametros.FieldByName(QStringLiteral("PERCENTUAL_BASE"))->AsFloat();
        const bool imprimeFrete = parametros.FieldByName(QStringLiteral("imprime_frete_nota"))->AsFloat() == 1;
        const double a = Consulta(forma_, QStringLiteral("Q_Frete")).FieldByName(QStringLiteral("ALIQUOTA_ICMS"))->AsFloat();
        const double frete = valor("FRETE");
        const auto L = [](double v) { return Mascara(kResumo, v, 12); };
        int linha = 52;
        // Any nonzero percentage suppresses the ICMS summary, and the transport lines also need a
        // positive one and the freight flag. With 80 percent, freight 1000 and rate 12, the base
        // is 800 and the ICMS withheld 96.
        if (p != 0) {
            if (p > 0 && imprimeFrete) {
                rd_.Imp(linha, 2, QStringLiteral("SERVICO DE TRANSPORTE(CONV.ICMS No 25/90 CLAUSULA 2a)"));
                rd_.Imp(++linha, 5, QStringLiteral("VALOR DA PRESTACAO R$        ") + L(frete));
                const double base = p * frete / 100;
                rd_.Imp(++linha, 5, QStringLiteral("BASE DE CALCULO    R$        ") + L(base));
                rd_.Imp(++linha, 5, QStringLiteral("ICMS A SER RETIDO  R$        ") + L(a * base / 100));
            }
            return;
        }
        rd_.Imp(linha, 2, QStringLiteral("Nat Op Base Calc ICMS  Valor do ICMS Aliq"));
        db::Query& resumo = Consulta(forma_, QStringLiteral("Q_Resumo"));
        resumo.Close();
        resumo.ParamByName(QStringLiteral("Sequencial_nota_saida"))->SetValue(bruto("sequencial_nota_saida"));
        resumo.Open();
        const auto campo = [&resumo](const char* nome) { return resumo.FieldByName(QString::fromLatin1(nome)); };
        for (resumo.First(); !resumo.Eof(); resumo.Next()) {
            // Advanced before printing, so the title keeps row 52 and the first summary row lands
            // on 53.
            ++linha;
            const QString codigo = frame::PreencheEsquerda(campo("CODIGO_NATUREZA_OPERACAO")->AsString(), 7);
            const QString aliquota = Mascara(QStringLiteral("##0.00"), campo("Aliquota")->AsFloat());
            if (!imprimeFrete) {
                rd_.Imp(linha, 2, codigo);
                rd_.Imp(linha, 10, L(campo("BASE_CALCULO")->AsFloat()));
                rd_.Imp(linha, 25, L(campo("IMPOSTO_DEBITADO")->AsFloat()));
                rd_.Imp(linha, 39, aliquota);
            } else {
                // This layout adds the observation, padded to 22 characters from column 24 to 45,
                // which pushes the tax to column 49 and the rate to 66.
                rd_.Imp(linha, 2, codigo);
                // The freight's share is taken out here and shown on its own line after the loop.
                // A base of 5000 with tax 600, freight 1000 and rate 12 prints 4000 and 480, and
                // the freight line then shows 1000 and 120.
                rd_.Imp(linha, 11, L(campo("BASE_CALCULO")->AsFloat() - frete));
                rd_.Imp(linha, 24, frame::PreencheDireita(campo("OBSERVACAO")->AsString(), 22));
                rd_.Imp(linha, 49, L(campo("IMPOSTO_DEBITADO")->AsFloat() - a * frete / 100));
                rd_.Imp(linha, 66, aliquota);
            }
        }
        if (imprimeFrete) {
            ++linha;
            rd_.Imp(linha, 2, QStringLiteral("Base de Cálculo do Frete: "));
            rd_.Imp(linha, 31, L(frete));
            rd_.Imp(linha, 57, QStringLiteral("ICMS Frete: "));
            rd_.Imp(linha, 66, L(a * frete / 100));
        }
    }

    plugin::PrintForm& forma_;
    TRDprint& rd_;
    db::Query& notas_;
    db::Query& itens_;
    // Read once at the start of `imprime`, so every invoice of a run uses the same item statement
    // choice.
    QString calculo_;
};

} // namespace

void ImprimeNotaSaidaBermuno(void* formVariable)
{
    NotaBermuno(FormaChamadora(formVariable, kNotaFaturada)).imprime();
}

} // namespace talvo::layouts
