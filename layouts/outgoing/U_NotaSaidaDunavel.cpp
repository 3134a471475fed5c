/*
 * Prints the selected outgoing invoices, opening and closing a separate print job for each one. A
 * single pass over Q_Imprime_Nota drives it: nota() settles the number, draws header, titles,
 * items and footer from the current row, records the invoice and moves the query on. The number
 * lives in the form variable numero_nota_inicial, which the drawing methods read through numero(),
 * so it has to be set before they run. A preview, or an invoice already in situation 'I', is drawn
 * without being recorded.
 */
#include "layouts/outgoing/U_NotaSaidaDunavel.h"

#include "layouts/outgoing/NotaSaidaFrame.h"

#include "frame/U_DataModule_Library.h"
#include "platform/db/Query.h"
#include "platform/format/Numbers.h"
#include "platform/plugin/PrintForm.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

#include <optional>

namespace talvo::layouts {

using namespace textprint;

namespace {

// Goes to FechaCorpo as the last of the body's limits, along with the count of body rows used.
constexpr int kLimiteCorpo = 13;
const QString kValor = QStringLiteral("###,###,##0.00");

class NotaDunavel {
public:
    // Keeps references to the form, its RDprint component and its invoice query, so the form must
    // outlive this object.
    explicit NotaDunavel(plugin::PrintForm& forma)
        : forma_(forma)
        , rd_(Componente(forma, QStringLiteral("RDprint")))
        , notas_(Consulta(forma, QStringLiteral("Q_Imprime_Nota")))
    {
    }

    // The loop does not advance the query itself: nota() calls Next(). A new early return in
    // nota() that skipped that call would leave the loop on the same invoice.
    void imprime()
    {
        // Set once, ahead of the first Abrir; the later jobs of the run reuse the same geometry.
        rd_.TamanhoQteLinhas = 66;
        rd_.TamanhoQteColunas = 160;
        rd_.TamanhoQteLPP = Seis;
        rd_.FonteTamanhoPadrao = S20cpp;
        rd_.UsaGerenciadorImpr = true;
        AbreNotas(forma_, Canal::Tabela);
        while (!notas_.Eof())
            ImprimeDocumento(rd_, [this] { nota(); });
        notas_.Close();
    }

private:
    QString texto(const char* campo) const { return notas_.FieldByName(QString::fromLatin1(campo))->AsString(); }
    double valor(const char* campo) const { return notas_.FieldByName(QString::fromLatin1(campo))->AsFloat(); }
    QVariant bruto(const char* campo) const { return notas_.FieldByName(QString::fromLatin1(campo))->Value(); }
    // Reads the form variable at each call instead of caching it, because nota() changes it before
    // the header is drawn and may change it again after the update.
    double numero() const { return forma_.field(QStringLiteral("numero_nota_inicial")).toDouble(); }

    void nota()
    {
        rd_.Abrir(true);
        rd_.Setup();
        // The preview's print button is off while previewing. The update further down is skipped
        // for a preview, so a sheet printed from there would carry a number that was not recorded.
        rd_.OpcoesPreview.BotaoImprimir = rd_.OpcoesPreview.Preview ? Inativo : Ativo;
        // The number drawn here stays locked until this invoice's update commits it.
        std::optional<NumeroFormulario> sorteio;
        // With form control at 0 the number is drawn for the company and written to the form
        // variable; otherwise the number already there is used. With control on and 1500 in the
        // variable, this invoice prints 1500 and, once recorded, leaves 1501 for the next.
        if (forma_.field(QStringLiteral("controla_formulario")).toDouble() == 0) {
            sorteio.emplace(frame::Data_Base());
            forma_.setField(QStringLiteral("numero_nota_inicial"), sorteio->proximo(bruto("Codigo_Empresa")));
        }
        cabecalho();
        // The exemption needs three things together: the validation flag is not zero, the customer
        // has a SUFRAMA number, and the invoice was issued no later than the day that number
        // expires. Its effect in corpo() is to leave the ICMS rate column blank.
        const bool isentoSuframa = valor("VALIDA_SUFRAMA") != 0 && !notas_.FieldByName(QStringLiteral("SUFRAMA"))->IsNull()
            && notas_.FieldByName(QStringLiteral("DATA_EMISSAO"))->AsDateTime()
                <= notas_.FieldByName(QStringLiteral("DATA_VALIDADE_SUFRAMA"))->AsDateTime();
        titulos();
        corpo(isentoSuframa);
        rodape();
        const bool impressa = texto("SITUACAO") == u"I";
        if (!rd_.OpcoesPreview.Preview && !impressa) {
            AtualizaNotaC(forma_, numero());
            // A drawn number is not stepped here, since the next invoice draws its own. Under form
            // control a preview or a reprint leaves the variable as it was.
            if (forma_.field(QStringLiteral("controla_formulario")).toDouble() > 0)
                forma_.setField(QStringLiteral("numero_nota_inicial"), numero() + 1);
        }
        notas_.Next();
        rd_.Fechar();
    }

    void cabecalho()
    {
        rd_.Imp(4, 96, QStringLiteral("XX"));
        rd_.ImpF(4, 128, Mascara(QStringLiteral("000000"), numero()), expandido);
        rd_.ImpF(9, 1, texto("DESCRICAO_NATUREZA_OPERACAO").left(40), comp17);
        rd_.Imp(9, 52, Cfop(texto("CODIGO_NATUREZA_OPERACAO")));
        // A foreign customer (type 'E') has no Brazilian registrations to show, so the form gets a
        // zero-filled CNPJ and the word ISENTO instead.
        const bool estrangeiro = texto("tipo_pessoa") == u"E";
        rd_.Imp(12, 1, texto("NOME_CLIENTE"));
        rd_.Imp(12, 96, estrangeiro ? QStringLiteral("00.000.000/0000-00")
                                    : DocumentoCliente(texto("tipo_pessoa"), texto("CGC_CLIENTE")));
        rd_.Imp(12, 138, texto("DATA_EMISSAO"));
        rd_.Imp(14, 1, texto("ENDERECO_CLIENTE"));
        rd_.Imp(14, 83, texto("BAIRRO_CLIENTE"));
        rd_.Imp(14, 111, texto("CEP_CLIENTE"));
        rd_.Imp(14, 138, texto("DATA_SAIDA"));
        rd_.Imp(16, 1, texto("CIDADE_CLIENTE"));
        rd_.Imp(16, 68, texto("FONE_CLIENTE"));
        rd_.Imp(16, 90, texto("UF_CLIENTE"));
        rd_.Imp(16, 96, estrangeiro ? QStringLiteral("ISENTO") : texto("INSCRICAO_ESTADUAL_CLIENTE"));
    }

    // The titles print with the numbers the invoice's update gives them; nothing is
    // renumbered before the print, so a preview or a failed print leaves them as they were.
    // A reprinted invoice ('I') keeps the numbers it has.
    void titulos()
    {
        const bool renumera = texto("SITUACAO") != u"I";
        db::Query& fatura = Consulta(forma_, QStringLiteral("Q_Fatura"));
        // Closed first so that Open runs again with this invoice's key instead of keeping the
        // previous invoice's titles.
        fatura.Close();
        fatura.ParamByName(QStringLiteral("Sequencial_Nota_Saida"))->SetValue(bruto("sequencial_nota_saida"));
        fatura.Open();
        fatura.First();
        int linha = 18, coluna = 1;
        for (; !fatura.Eof(); fatura.Next()) {
            QString numeroTitulo = fatura.FieldByName(QStringLiteral("numero_titulo"))->AsString();
            if (renumera)
                numeroTitulo = NumeroTituloRenumerado(numeroTitulo, numero());
            const QString entrada = numeroTitulo + QStringLiteral("  ")
                + fatura.FieldByName(QStringLiteral("data_vencimento"))->AsString() + QStringLiteral("  ")
                + Mascara(kValor, fatura.FieldByName(QStringLiteral("valor"))->AsFloat());
            // Wraps before an entry would pass the right edge. Entries of 32 characters start at
            // columns 1, 43 and 85; a fourth would start at 127, and 127 + 32 = 159 exceeds 146,
            // so it goes to row 19, column 1.
            if (entrada.size() + coluna > 146) {
                ++linha;
                coluna = 1;
            }
            rd_.Imp(linha, coluna, entrada);
            coluna += int(entrada.size()) + 10;
        }
        fatura.Close();
    }

    void corpo(bool isentoSuframa)
    {
        db::Query& itens = Consulta(forma_, QStringLiteral("Q_Item_Nota"));
        itens.Close();
        // Q_Item_Nota runs here with the text of Q_Item_Nota_Frig. The text is replaced while the
        // query is closed, and before the parameter is set, because the parameter belongs to the
        // new text.
        itens.SQL().setLines(Consulta(forma_, QStringLiteral("Q_Item_Nota_Frig")).SQL().lines());
        itens.ParamByName(QStringLiteral("sequencial_nota_saida"))->SetValue(bruto("sequencial_nota_saida"));
        itens.Open();
        itens.First();
        // Starts one row above the first item, as the loop steps before it prints: the first item
        // lands on row 22.
        int linha = 21, linhasCorpo = 0;
        const auto campo = [&itens](const char* nome) { return itens.FieldByName(QString::fromLatin1(nome)); };
        for (; !itens.Eof(); itens.Next()) {
            ++linha;
            ++linhasCorpo;
            // A row is one of three things: a product with its code, a free text with an optional
            // SUFRAMA discount, or a plain description that shows its total when that is above
            // zero.
            if (!campo("codigo_produto")->IsNull()) {
                rd_.Imp(linha, 1, Mascara(QStringLiteral("#####"), campo("CODIGO_PRODUTO")->AsFloat(), 5));
                rd_.Imp(linha, 9, campo("DESCRICAO")->AsString().left(40));
                rd_.Imp(linha, 76, campo("CODIGO_CLASSIFICACAO")->AsString().left(5));
                rd_.Imp(linha, 84, campo("CODIGO_SITUACAO_TRIBUTARIA")->AsString());
                rd_.Imp(linha, 93, campo("CODIGO_UNIDADE_MEDIDA")->AsString().left(3));
                rd_.Imp(linha, 97, Mascara(QStringLiteral("#####.00"), campo("PESO_LIQUIDO")->AsFloat(), 7));
                rd_.Imp(linha, 108, Mascara(kValor, campo("VALOR_UNITARIO")->AsFloat(), 10));
                rd_.Imp(linha, 127, Mascara(kValor, campo("TOTAL_ITEM")->AsFloat(), 10));
                if (!isentoSuframa)
                    rd_.Imp(linha, 145, Mascara(QStringLiteral("#0.0"), campo("ALIQUOTA_ICMS")->AsFloat()));
            } else if (!campo("observacao_corpo")->IsNull()) {
                // The row counter goes along by address, because a long text can take more rows
                // than the one already counted at the top of the loop.
                ImprimeQuebrandoLinhas(rd_, campo("observacao_corpo")->AsString(), linha, 11, &linhasCorpo);
                if (campo("DESCONTO_SUFRAMA")->AsFloat() != 0)
                    rd_.Imp(linha, 135, Mascara(kValor, campo("DESCONTO_SUFRAMA")->AsFloat(), 10));
            } else {
                rd_.Imp(linha, 9, campo("DESCRICAO")->AsString().left(40));
                if (campo("TOTAL_ITEM")->AsFloat() > 0)
                    rd_.Imp(linha, 135, Mascara(kValor, campo("TOTAL_ITEM")->AsFloat(), 10));
            }
        }
        FechaCorpo(forma_, rd_, {11, 143, 12, kLimiteCorpo}, linha, linhasCorpo, campo("tipo_frete")->AsString());
    }

    void rodape()
    {
        const auto montante = [this](const char* campo) { return Mascara(kValor, valor(campo)); };
        const QString zero = QStringLiteral("0,00");
        rd_.Imp(41, 19, montante("BASE_ICMS"));
        rd_.Imp(41, 50, montante("IMPOSTO_ICMS"));
        rd_.Imp(41, 85, zero);
        rd_.Imp(41, 115, zero);
        rd_.Imp(41, 140, montante("total_produtos"));
        rd_.Imp(43, 19, FreteEmBranco(forma_) ? zero : montante("FRETE"));
        rd_.Imp(43, 50, zero);
        rd_.Imp(43, 85, montante("despesas_acessorias"));
        rd_.Imp(43, 115, montante("VALOR_TOTAL_IPI"));
        rd_.Imp(43, 140, montante("valor_total"));
        rd_.Imp(46, 2, texto("razao_social_transportadora"));
        rd_.Imp(46, 73, texto("tipo_frete"));
        rd_.ImpF(46, 79, texto("PLACA_VEICULO"), comp12);
        rd_.Imp(46, 105, texto("cgc_transportadora"));
        rd_.Imp(48, 2, texto("endereco_transportadora"));
        rd_.Imp(48, 70, texto("cidade_transportadora"));
        rd_.Imp(48, 97, texto("uf_transportadora"));
        rd_.Imp(48, 105, texto("inscricao_estadual_transp"));
        // Zero volumes leave the box blank instead of printing a 0.
        if (valor("quantidade_volumes") != 0)
            rd_.Imp(50, 11, texto("quantidade_volumes"));
        rd_.Imp(50, 20, texto("especie_volumes"));
        rd_.Imp(50, 51, texto("marca"));
        rd_.Imp(50, 105, Mascara(QStringLiteral("###.00"), valor("peso_bruto")));
        rd_.Imp(50, 138, Mascara(QStringLiteral("###.00"), valor("peso_liquido")));
        rd_.Imp(51, 23, QStringLiteral("Pedido No. - ") + texto("Numero_Pedido"));
    }

    plugin::PrintForm& forma_;
    TRDprint& rd_;
    db::Query& notas_;
};

} // namespace

void ImprimeNotaSaidaDunavel(void* formVariable)
{
    NotaDunavel(FormaChamadora(formVariable, kNotaFaturada)).imprime();
}

} // namespace talvo::layouts
