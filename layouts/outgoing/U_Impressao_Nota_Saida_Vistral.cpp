/*
 * Prints the selected invoices, each as a print document of its own, on a form of 100 rows and 165
 * columns. imprime opens the selection and repeats nota, which settles the form number first
 * because the header, the installments and the update all use it. Next come the items, totals,
 * driver and the closing block, then the update, and finally the step to the next invoice. The
 * number is kept in the window field numero_nota_inicial, and suframa_ carries one decision about
 * the invoice from nota to corpo.
 */
#include "layouts/outgoing/U_Impressao_Nota_Saida_Vistral.h"

#include "layouts/outgoing/NotaSaidaFrame.h"

#include "frame/U_DataModule_Library.h"
#include "frame/U_RotinasBanco.h"
#include "frame/U_Utilitarios.h"
#include "platform/db/Query.h"
#include "platform/plugin/PrintForm.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

#include <optional>

namespace talvo::layouts {

using namespace textprint;

namespace {

// The count covers item rows and the extra lines of wrapped notes and observations. Twenty rows
// from row 34 end at 53, above the totals that start on row 60.
constexpr int kLimiteCorpo = 20;
constexpr int kColunaTexto = 20;
const QString kValor = QStringLiteral("###,###,##0.00");

// Pads on the left with spaces up to the width: 12,50 in 7 places gets two. A longer text comes
// back uncut and runs past its cell.
QString AlinhaDireita(const QString& texto, int largura)
{
    return texto.size() >= largura ? texto : QString(largura - texto.size(), u' ') + texto;
}

// Works on components that belong to the window, held by reference, so the form has to outlive the
// object.
class NotaVistral {
public:
    explicit NotaVistral(plugin::PrintForm& forma)
        : forma_(forma)
        , rd_(Componente(forma, QStringLiteral("RDprint")))
        , notas_(Consulta(forma, QStringLiteral("Q_Imprime_Nota")))
        , itens_(Consulta(forma, QStringLiteral("Q_Item_Nota")))
    {
    }

    void imprime()
    {
        rd_.TamanhoQteLinhas = 100;
        rd_.TamanhoQteColunas = 165;
        rd_.TamanhoQteLPP = Oito;
        rd_.FonteTamanhoPadrao = S20cpp;
        rd_.UsaGerenciadorImpr = true;
        AbreNotas(forma_, Canal::Tabela);
        // nota itself moves notas_ forward; without that step this loop would print the same
        // invoice without end.
        while (!notas_.Eof())
            ImprimeDocumento(rd_, [this] { nota(); });
        notas_.Close();
    }

private:
    QString texto(const char* campo) const { return notas_.FieldByName(QString::fromLatin1(campo))->AsString(); }
    double valor(const char* campo) const { return notas_.FieldByName(QString::fromLatin1(campo))->AsFloat(); }
    QVariant bruto(const char* campo) const { return notas_.FieldByName(QString::fromLatin1(campo))->Value(); }
    db::Field* item(const char* campo) const { return itens_.FieldByName(QString::fromLatin1(campo)); }
    // Read from the window each time, not cached, so it follows the number nota draws and the
    // increment after an update.
    double numero() const { return forma_.field(QStringLiteral("numero_nota_inicial")).toDouble(); }

    void nota()
    {
        rd_.Abrir(true);
        // A cancel runs the window's OnCancel, which ends the run before any number is drawn.
        rd_.Setup();
        // A preview skips the update further down, so its print button is switched off: paper
        // printed from there would carry a number that was never stored.
        rd_.OpcoesPreview.BotaoImprimir = rd_.OpcoesPreview.Preview ? Inativo : Ativo;
        // Locked from here to this invoice's update, which stores the number; a preview or
        // a reprint rolls it back, so the next real print draws it again.
        std::optional<NumeroFormulario> sorteio;
        // Zero means the number is drawn here for the invoice's company. Otherwise the number in
        // the window is used and counted up after each update. The draw object lives until nota
        // returns, past the update.
        if (forma_.field(QStringLiteral("controla_formulario")).toDouble() == 0) {
            sorteio.emplace(frame::Data_Base());
            forma_.setField(QStringLiteral("numero_nota_inicial"), sorteio->proximo(bruto("Codigo_Empresa")));
        }
        cabecalho();
        // Needs the flag, a registration and an issue date no later than its expiry; the expiry
        // day itself still counts. It is worked out again for every invoice and must come before
        // corpo, which leaves out the ICMS rate when it is true.
        suframa_ = valor("VALIDA_SUFRAMA") != 0 && !notas_.FieldByName(QStringLiteral("SUFRAMA"))->IsNull()
            && notas_.FieldByName(QStringLiteral("DATA_EMISSAO"))->AsDateTime()
                <= notas_.FieldByName(QStringLiteral("DATA_VALIDADE_SUFRAMA"))->AsDateTime();
        titulos();
        // The freight type comes out of the item walk and goes into the reopening of the freight
        // data, which must precede totais with its FreteEmBranco test.
        const QString tipoFrete = corpo();
        ReabreParametrosEFrete(forma_, bruto("sequencial_nota_saida"), tipoFrete);
        totais();
        transporte();
        // A valid Suframa registration takes the place of the fiscal price list. A customer
        // without a state gets neither.
        if (suframa_) {
            if (!notas_.FieldByName(QStringLiteral("SUFRAMA"))->IsNull())
                rd_.Imp(76, 12, QStringLiteral("CADASTRO SUFRAMA Nº ") + texto("SUFRAMA"));
        } else if (!texto("UF_CLIENTE").isEmpty())
            pauta();
        if (!rd_.OpcoesPreview.Preview && texto("SITUACAO") != u"I") {
            AtualizaNotaC(forma_, numero());
            if (forma_.field(QStringLiteral("controla_formulario")).toDouble() > 0)
                forma_.setField(QStringLiteral("numero_nota_inicial"), numero() + 1);
        }
        notas_.Next();
        rd_.Fechar();
    }

    void cabecalho()
    {
        rd_.ImpF(7, 106, Mascara(QStringLiteral("000000"), numero()), expandido);
        rd_.Imp(13, 12, texto("DESCRICAO_NATUREZA_OPERACAO").left(40));
        const QString cfop = texto("CODIGO_NATUREZA_OPERACAO").trimmed();
        // Puts a dot after the first digit: 5102 becomes 5.102.
        rd_.Imp(13, 58, cfop.left(1) + u'.' + cfop.mid(1, 15));
        const bool estrangeiro = texto("TIPO_PESSOA") == u"E";
        rd_.Imp(17, 12, texto("NOME_CLIENTE"));
        rd_.Imp(17, 110, estrangeiro ? QStringLiteral("00.000.000/0000-00")
                                     : DocumentoCliente(texto("TIPO_PESSOA"), texto("CGC_CLIENTE")));
        rd_.Imp(17, 149, texto("DATA_EMISSAO"));
        rd_.Imp(19, 12, texto("ENDERECO_CLIENTE"));
        rd_.Imp(19, 86, texto("BAIRRO_CLIENTE"));
        rd_.Imp(19, 120, texto("CEP_CLIENTE"));
        rd_.Imp(19, 149, texto("DATA_SAIDA"));
        rd_.Imp(22, 12, texto("CIDADE_CLIENTE"));
        rd_.Imp(22, 66, texto("FONE_CLIENTE"));
        rd_.Imp(22, 97, texto("UF_CLIENTE"));
        rd_.Imp(22, 104, estrangeiro ? QStringLiteral("ISENTO") : texto("INSCRICAO_ESTADUAL_CLIENTE"));
    }

    // The installments show the numbers the invoice's update gives the titles; nothing is
    // written before that update, so a preview changes no title. A reprint ('I') is not
    // updated and shows the numbers its titles have.
    void titulos()
    {
        const bool renumera = texto("SITUACAO") != u"I";
        db::Query& fatura = Consulta(forma_, QStringLiteral("Q_Fatura"));
        fatura.Close();
        fatura.ParamByName(QStringLiteral("Sequencial_Nota_Saida"))->SetValue(bruto("sequencial_nota_saida"));
        fatura.Open();
        static const int colunas[] = {59, 85, 113, 139};
        int n = 0;
        // The form has four installment blocks, so a fifth title is not shown. Each block is 20
        // wide, and the nearest two start 26 columns apart, which leaves at least six blank.
        for (fatura.First(); !fatura.Eof() && n < 4; fatura.Next(), ++n) {
            QString numeroTitulo = fatura.FieldByName(QStringLiteral("numero_titulo"))->AsString();
            if (renumera)
                numeroTitulo = NumeroTituloRenumerado(numeroTitulo, numero());
            const int c = colunas[n];
            rd_.Imp(25, c, frame::PreencheEsquerda(numeroTitulo, 20));
            rd_.Imp(27, c, frame::PreencheEsquerda(fatura.FieldByName(QStringLiteral("data_vencimento"))->AsString(), 20));
            rd_.Imp(28, c, frame::PreencheEsquerda(Mascara(kValor, fatura.FieldByName(QStringLiteral("valor"))->AsFloat()), 20));
        }
    }

    // Items, discounts, seal and text rows from row 34; past 20 body lines the run stops.
    QString corpo()
    {
        itens_.Close();
        // The item component takes over the statement of another query of the window. Its result
        // stays open afterwards, and pauta walks it again.
        itens_.SQL().setLines(Consulta(forma_, QStringLiteral("Q_Item_Nota_Frig")).SQL().lines());
        itens_.ParamByName(QStringLiteral("sequencial_nota_saida"))->SetValue(bruto("sequencial_nota_saida"));
        itens_.Open();
        int linha = 33, linhasCorpo = 0;
        QString tipoFrete;
        for (itens_.First(); !itens_.Eof(); itens_.Next()) {
            ++linha;
            ++linhasCorpo;
            // Overwritten on each row, so the last item decides; with no items it stays empty.
            tipoFrete = item("tipo_frete")->AsString();
            if (!item("CODIGO_PRODUTO")->IsNull()) {
                rd_.Imp(linha, 10, Mascara(QStringLiteral("#######"), item("CODIGO_PRODUTO")->AsFloat(), 7));
                rd_.Imp(linha, 20, item("DESCRICAO")->AsString().left(45));
                if (item("QUANTIDADE")->AsFloat() != 0)
                    rd_.Imp(linha, 79, Mascara(QStringLiteral("00#.###"), item("QUANTIDADE")->AsFloat(), 7));
                rd_.Imp(linha, 91, item("CODIGO_SITUACAO_TRIBUTARIA")->AsString());
                rd_.Imp(linha, 98, item("CODIGO_UNIDADE_MEDIDA")->AsString().left(3));
                rd_.Imp(linha, 109, AlinhaDireita(Mascara(QStringLiteral("#####.00"), item("PESO_LIQUIDO")->AsFloat()), 7));
                rd_.Imp(linha, 115, Mascara(kValor, item("VALOR_UNITARIO")->AsFloat(), 10));
                rd_.Imp(linha, 143, Mascara(kValor, item("TOTAL_ITEM")->AsFloat(), 10));
                if (!suframa_)
                    rd_.Imp(linha, 156, Mascara(QStringLiteral("#0.0"), item("ALIQUOTA_ICMS")->AsFloat()));
            } else if (item("OBSERVACAO_CORPO")->IsNull()) {
                const QString descricao = item("DESCRICAO")->AsString();
                // A description of a single dot is a spacer: nothing is printed, but the row is
                // used and counted.
                if (descricao != u".")
                    rd_.Imp(linha, 20, descricao.left(40));
                if (item("TOTAL_ITEM")->AsFloat() > 0)
                    rd_.Imp(linha, 145, Mascara(kValor, item("TOTAL_ITEM")->AsFloat(), 10));
            } else {
                ImprimeQuebrandoLinhas(rd_, item("OBSERVACAO_CORPO")->AsString(), linha, kColunaTexto, &linhasCorpo);
                // Goes on the row where linha stands after the note has been printed.
                if (item("DESCONTO_SUFRAMA")->AsFloat() != 0)
                    rd_.Imp(linha, 145, AlinhaDireita(Mascara(kValor, item("DESCONTO_SUFRAMA")->AsFloat()), 10));
            }
        }
        ++linha;
        AbreObservacao(forma_, bruto("sequencial_nota_saida"));
        db::Query& observacao = Consulta(forma_, QStringLiteral("Q_Observacao"));
        for (observacao.First(); !observacao.Eof(); observacao.Next())
            ImprimeEmPedacos(rd_, observacao.FieldByName(QStringLiteral("OBSERVACAO"))->AsString(), linha, kColunaTexto, 133, 3,
                             &linhasCorpo);
        // Twenty lines pass, the twenty-first stops the run. The test can come only after the
        // texts are broken up, as their line count isn't known earlier, but it is still ahead of
        // the update in nota, so the refused invoice is not marked.
        if (linhasCorpo > kLimiteCorpo) {
            ui::MessageDlg(QStringLiteral("A nota possui mais itens que o permitido!"), ui::mtInformation, {ui::mbOK});
            ui::Abort();
        }
        return tipoFrete;
    }

    void totais()
    {
        const auto montante = [this](const char* campo) { return Mascara(kValor, valor(campo)); };
        const QString zero = QStringLiteral("0,00");
        rd_.Imp(60, 23, montante("BASE_ICMS"));
        rd_.Imp(60, 52, montante("IMPOSTO_ICMS"));
        rd_.Imp(60, 83, montante("BASE_ICMS_SUBSTITUICAO"));
        rd_.Imp(60, 111, montante("IMPOSTO_ICMS_SUBSTITUICAO"));
        rd_.Imp(60, 141, montante("TOTAL_PRODUTOS"));
        rd_.Imp(63, 23, FreteEmBranco(forma_) ? zero : montante("FRETE"));
        rd_.Imp(63, 52, zero);
        rd_.Imp(63, 83, montante("DESPESAS_ACESSORIAS"));
        rd_.Imp(63, 111, montante("VALOR_TOTAL_IPI"));
        rd_.Imp(63, 141, montante("VALOR_TOTAL"));
    }

    // The load's driver stands where other forms print the carrier.
    void transporte()
    {
        // All joins are inner: a load with no driver, or a driver with no entity row, yields
        // nothing and both driver cells stay blank. Freight type, plate, volumes and weights come
        // from the invoice and print regardless.
        auto motorista = ConsultaPropria({QStringLiteral(" SELECT /*PRG#8163*/ R.SEQUENCIAL_ROMANEIO, "),
                                          QStringLiteral("        R.CODIGO_MOTORISTA, F.NOME NOME_MOTORISTA, E.CPF_CNPJ, E.TIPO_ENTIDADE "),
                                          QStringLiteral("   FROM TALVO_VEN.ROMANEIO R, "),
                                          QStringLiteral("        TALVO_RH.FUNCIONARIO F,"),
                                          QStringLiteral("        TALVO_VEN.ENTIDADE E"),
                                          QStringLiteral("  WHERE R.CODIGO_MOTORISTA     = F.CODIGO_FUNCIONARIO "),
                                          QStringLiteral("    AND R.SEQUENCIAL_ROMANEIO  = :SEQUENCIAL_ROMANEIO "),
                                          QStringLiteral("    AND F.ID_ENTIDADE  = E.ID_ENTIDADE ")});
        motorista->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->SetValue(bruto("SEQUENCIAL_ROMANEIO"));
        motorista->Open();
        if (!motorista->Eof()) {
            rd_.Imp(67, 12, motorista->FieldByName(QStringLiteral("NOME_MOTORISTA"))->AsString());
            rd_.Imp(67, 133, DocumentoCliente(motorista->FieldByName(QStringLiteral("TIPO_ENTIDADE"))->AsString(),
                                              motorista->FieldByName(QStringLiteral("CPF_CNPJ"))->AsString()));
        }
        rd_.Imp(67, 99, texto("TIPO_FRETE"));
        rd_.ImpF(67, 104, texto("PLACA_VEICULO"), comp12);
        if (valor("QUANTIDADE_VOLUMES") != 0)
            rd_.Imp(72, 15, texto("QUANTIDADE_VOLUMES"));
        rd_.Imp(72, 45, texto("ESPECIE_VOLUMES"));
        rd_.Imp(72, 125, Mascara(QStringLiteral("###.00"), valor("PESO_BRUTO")));
        rd_.Imp(72, 145, Mascara(QStringLiteral("###.00"), valor("PESO_LIQUIDO")));
        rd_.Imp(76, 10, QStringLiteral("Pedido No. - ") + texto("Numero_Pedido"));
    }

    // Products sold below their fiscal list price: down rows 80 to 84 of a group, then the
    // next group 24 columns to the right; twelve at most.
    void pauta()
    {
        auto tabela = ConsultaPropria({QStringLiteral("SELECT /*PRG#8163*/ C.tabela_pauta  "),
                                       QStringLiteral("  FROM talvo.config_talvo C")});
        tabela->Open();
        // The list to compare with is a single configured one, read once for all the items.
        const QVariant tabelaPreco = tabela->FieldByName(QStringLiteral("tabela_pauta"))->Value();
        db::Query& verifica = Consulta(forma_, QStringLiteral("Q_VerificaPauta"));
        int listados = 0;
        for (itens_.First(); !itens_.Eof() && listados < 12; itens_.Next()) {
            if (item("CODIGO_PRODUTO")->IsNull())
                continue;
            verifica.Close();
            verifica.ParamByName(QStringLiteral("Sequencial_Produto"))->SetValue(item("Sequencial_Produto")->Value());
            verifica.ParamByName(QStringLiteral("Sequencial_Tabela_Preco"))->SetValue(tabelaPreco);
            verifica.Open();
            if (verifica.Eof())
                continue;
            const double preco = verifica.FieldByName(QStringLiteral("PRECO"))->AsFloat();
            // Only a list price strictly above the unit price is reported. Text rows, products
            // missing from the list and equal prices are passed over and don't count towards the
            // twelve.
            if (preco <= item("VALOR_UNITARIO")->AsFloat())
                continue;
            // The headings wait for the first hit, so an invoice with nothing to report prints
            // none.
            if (listados == 0) {
                rd_.Imp(78, 12, QStringLiteral("Pauta Fiscal:"));
                rd_.Imp(79, 12, QStringLiteral("Produto   Valor Pauta"));
            }
            // The eighth product has listados = 7: row 80 + 7 % 5 = 82, shifted 24 * (7 / 5) = 24
            // columns, so its code goes to column 36 and its price to 45.
            const int linha = 80 + listados % 5, deslocamento = 24 * (listados / 5);
            rd_.Imp(linha, 12 + deslocamento, frame::PreencheEsquerda(item("CODIGO_PRODUTO")->AsString(), 7));
            rd_.Imp(linha, 21 + deslocamento, frame::PreencheEsquerda(Mascara(QStringLiteral("#,###,##0.00"), preco), 12));
            ++listados;
        }
    }

    plugin::PrintForm& forma_;
    TRDprint& rd_;
    db::Query& notas_;
    db::Query& itens_;
    // Holds for the current invoice only: nota assigns it before corpo reads it.
    bool suframa_ = false;
};

} // namespace

void ImprimeNotaSaidaVistral(void* formVariable)
{
    NotaVistral(FormaChamadora(formVariable, kNotaFaturada)).imprime();
}

} // namespace talvo::layouts
