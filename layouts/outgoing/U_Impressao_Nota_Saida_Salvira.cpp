/*
 * Prints the selected outgoing invoices in one print job, on a fixed grid where each value goes to
 * a set row and column. The entry point builds a short-lived object over the calling form, and its
 * imprime loads the invoices and hands them one at a time to nota. That method prints header,
 * instalments, items and footer in order, marks the invoice in the database and moves the cursor
 * on. The helpers share the current row of notas_ and the form field numero_nota_inicial, so both
 * must stay put until the invoice is finished. Long item lists spill over pages inside corpo,
 * which repeats the header itself.
 */
#include "layouts/outgoing/U_Impressao_Nota_Saida_Salvira.h"

#include "layouts/outgoing/NotaSaidaFrame.h"

#include "frame/U_Rotinas.h"
#include "frame/U_Utilitarios.h"
#include "platform/db/Query.h"
#include "platform/plugin/PrintForm.h"
#include "platform/ui/Guard.h"

#include <QTime>

namespace talvo::layouts {

using namespace textprint;

namespace {

// The form's cells reach column 136 of its 17-pitch grid.
constexpr int kColunas = 136;
constexpr int kLinhasPagina = 18;
const QString kValor = QStringLiteral("###,###,##0.00");

// One row per invoice: an invoice named by several load items of kind GE or EX takes the
// first of them, so it prints, and is marked, once.
const QStringList kNotas{
    QStringLiteral("SELECT NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA.NOTA_SAIDA, NOTA_SAIDA.DATA_SAIDA, NOTA_SAIDA.DATA_EMISSAO,"),
    QStringLiteral("       NOTA_SAIDA.TOTAL_PRODUTOS, NOTA_SAIDA.VALOR_TOTAL, NOTA_SAIDA.OBSERVACOES, NOTA_SAIDA.DESCONTO,"),
    QStringLiteral("       NOTA_SAIDA.FRETE, NOTA_SAIDA.DESPESAS_ACESSORIAS, NOTA_SAIDA.OBSERVACOES_CORPO,"),
    QStringLiteral("       NOTA_SAIDA.OBSERVACOES_ADICIONAIS, NOTA_SAIDA.QUANTIDADE_VOLUMES, NOTA_SAIDA.ESPECIE_VOLUMES,"),
    QStringLiteral("       NOTA_SAIDA.MARCA,"),
    QStringLiteral("       DECODE(NOTA_SAIDA.TIPO_FRETE, 'C','1','2') TIPO_FRETE,"),
    QStringLiteral("       NOTA_SAIDA.PESO_BRUTO, NOTA_SAIDA.PESO_LIQUIDO,"),
    QStringLiteral("       CLIENTE.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE, CLIENTE.ENDERECO || ' ' || CLIENTE.NUMERO ENDERECO_CLIENTE,"),
    QStringLiteral("       CLIENTE.BAIRRO BAIRRO_CLIENTE, CLIENTE.CGC CGC_CLIENTE,"),
    QStringLiteral("       CLIENTE.INSCRICAO_ESTADUAL INSCRICAO_ESTADUAL_CLIENTE, CLIENTE.FONE FONE_CLIENTE,"),
    QStringLiteral("       CLIENTE.CIDADE CIDADE_CLIENTE, CLIENTE.CEP CEP_CLIENTE, CLIENTE.TIPO_PESSOA, CLIENTE.UF UF_CLIENTE,"),
    QStringLiteral("       CLIENTE.SUFRAMA,"),
    QStringLiteral("       TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA,"),
    QStringLiteral("       NVL(TRANSPORTADORA.RAZAO_SOCIAL, 'O PROPRIO') RAZAO_SOCIAL_TRANSPORTADORA,"),
    QStringLiteral("       TRANSPORTADORA.ENDERECO ENDERECO_TRANSPORTADORA, TRANSPORTADORA.BAIRRO BAIRRO_TRANSPORTADORA,"),
    QStringLiteral("       TRANSPORTADORA.CIDADE CIDADE_TRANSPORTADORA, TRANSPORTADORA.UF UF_TRANSPORTADORA,"),
    QStringLiteral("       TRANSPORTADORA.CGC CGC_TRANSPORTADORA, TRANSPORTADORA.INSCRICAO_ESTADUAL INSCRICAO_ESTADUAL_TRANSP,"),
    QStringLiteral("       PEDIDO.PEDIDO_CLIENTE, PEDIDO.OBSERVACAO_NOTA, PEDIDO.DESCONTO_ESPECIAL,"),
    QStringLiteral("       ROMANEIO.PLACA_VEICULO,"),
    QStringLiteral("       TALVO_VEN.CODIGO_NATUREZA(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) CODIGO_NATUREZA_OPERACAO,"),
    QStringLiteral("       TALVO_VEN.DESCRICAO_NATUREZA(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) DESCRICAO_NATUREZA_OPERACAO,"),
    QStringLiteral("       TALVO_FIS.ALIQUOTA_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) ALIQUOTA_ICMS,"),
    QStringLiteral("       TALVO_FIS.BASE_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) BASE_ICMS,"),
    QStringLiteral("       TALVO_FIS.VALOR_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) IMPOSTO_ICMS,"),
    QStringLiteral("       TALVO_FIS.VALOR_IPI(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) VALOR_TOTAL_IPI"),
    QStringLiteral("  FROM TALVO_MAT.NOTA_SAIDA, TALVO_FIN.CLIENTE, TALVO_VEN.TRANSPORTADORA, TALVO_VEN.PEDIDO,"),
    QStringLiteral("       TALVO_VEN.ROMANEIO, TALVO_VEN.ITEM_ROMANEIO"),
    QStringLiteral(" WHERE CLIENTE.CODIGO_CLIENTE = NOTA_SAIDA.CODIGO_CLIENTE"),
    QStringLiteral("   AND ITEM_ROMANEIO.SEQUENCIAL_PEDIDO = PEDIDO.SEQUENCIAL_PEDIDO"),
    QStringLiteral("   AND ITEM_ROMANEIO.SEQUENCIAL_NOTA_SAIDA = NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA"),
    QStringLiteral("   AND ITEM_ROMANEIO.TIPO_ITEM IN ('GE','EX') "),
    QStringLiteral("   AND ITEM_ROMANEIO.ID_ITEM_ROMANEIO = (SELECT MIN(X.ID_ITEM_ROMANEIO) FROM TALVO_VEN.ITEM_ROMANEIO X"),
    QStringLiteral("                                          WHERE X.SEQUENCIAL_NOTA_SAIDA = NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA"),
    QStringLiteral("                                            AND X.TIPO_ITEM IN ('GE','EX'))"),
    QStringLiteral("   AND TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA (+) = PEDIDO.SEQUENCIAL_TRANSPORTADORA"),
    QStringLiteral("   AND ROMANEIO.SEQUENCIAL_ROMANEIO = PEDIDO.SEQUENCIAL_ROMANEIO"),
};

// Holds references to the form and its components, so it must not outlive the form. Its working
// state lives outside the object: the position of notas_ and itens_, and the running number in the
// form field.
class NotaSalvira {
public:
    // Only looks the components up by name; no query is opened and no printer touched until
    // imprime runs.
    explicit NotaSalvira(plugin::PrintForm& forma)
        : forma_(forma)
        , rd_(Componente(forma, QStringLiteral("RDprint2")))
        , notas_(Consulta(forma, QStringLiteral("Q_Imprime_Nota")))
        , itens_(Consulta(forma, QStringLiteral("Q_Item_Pedido")))
    {
    }

    void imprime()
    {
        // Every selected invoice went to the key table: nothing for this form to print.
        const QString lista = forma_.field(QStringLiteral("clausula_in")).toString().trimmed();
        if (lista.isEmpty())
            return;
        // The query belongs to the form and may still be open from earlier use, so it is closed
        // before its text is replaced.
        notas_.Close();
        notas_.SQL().setLines(kNotas);
        // The ids go in as text because a bound parameter would stand for one value, not a list.
        // The field must therefore already hold comma-separated ids, as in 101,102,103. The
        // leading AND continues the WHERE clause that ends kNotas.
        notas_.SQL().Add(QStringLiteral(" AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA IN (") + lista + u')');
        // This order also decides which invoice gets which form number when numbering is
        // controlled, because nota adds one to the counter after each invoice.
        notas_.SQL().Add(QStringLiteral(" ORDER BY NOTA_SAIDA.NOTA_SAIDA"));
        notas_.Open();
        notas_.First();
        // The page geometry is set before Abrir. The lowest row printed is 63 of these 66.
        rd_.TamanhoQteLinhas = 66;
        rd_.TamanhoQteColunas = kColunas;
        rd_.FonteTamanhoPadrao = S17cpp;
        rd_.Abrir(true);
        // A refused setup leaves through Abort before the first invoice, so nothing has been
        // marked as printed at that point.
        if (!rd_.Setup())
            ui::Abort();
        // There is no Next here because nota advances notas_ itself. Dropping that call would
        // print the first invoice without end.
        while (!notas_.Eof())
            ImprimeDocumento(rd_, [this] { nota(); });
        notas_.Close();
        rd_.Fechar();
    }

private:
    QString texto(const char* campo) const { return notas_.FieldByName(QString::fromLatin1(campo))->AsString(); }
    double valor(const char* campo) const { return notas_.FieldByName(QString::fromLatin1(campo))->AsFloat(); }
    // Hands the value over untyped, so a key read from one query is bound to the next without
    // passing through text or a double.
    QVariant bruto(const char* campo) const { return notas_.FieldByName(QString::fromLatin1(campo))->Value(); }
    db::Field* item(const char* campo) const { return itens_.FieldByName(QString::fromLatin1(campo)); }
    // Read from the form at each call and not cached, so a change made by nota shows at once in
    // the next number printed.
    double numero() const { return forma_.field(QStringLiteral("numero_nota_inicial")).toDouble(); }
    bool controla() const { return forma_.field(QStringLiteral("controla_formulario")).toDouble() != 0; }
    QString L(const QString& t, int n) const { return frame::PreencheEsquerda(t, n); }

    // Plain digits, the last six of a longer number.
    QString numeroCelula() const
    {
        // The cast drops any fraction and keeps the number out of exponent notation. 1234567
        // prints as 234567, while 4321 prints as it is, without leading zeros.
        const QString digitos = QString::number(qint64(numero()));
        return digitos.size() > 6 ? digitos.right(6) : digitos;
    }

    // Prints the invoice under the cursor. The instalments appear on its first page only and the
    // footer on its last, because corpo makes the page breaks between them.
    void nota()
    {
        // Without controlled numbering the invoice's own number is copied into the form field, so
        // numeroCelula has one source in both modes. With it, the field already holds the next
        // number to use and must not be overwritten.
        if (!controla())
            forma_.setField(QStringLiteral("numero_nota_inicial"), valor("Nota_Saida"));
        itens_.Close();
        itens_.ParamByName(QStringLiteral("seq_nota"))->SetValue(bruto("sequencial_nota_saida"));
        itens_.Open();
        // The records are counted by a full pass because corpo must know beforehand whether the
        // invoice may need more than one page. The pass leaves the cursor at the end, and corpo
        // goes back with First.
        int registros = 0;
        for (itens_.First(); !itens_.Eof(); itens_.Next())
            ++registros;
        cabecalho();
        parcelas();
        corpo(registros);
        rodape();

        // Both forms set SITUACAO to 'I'; controlled numbering also sets SERIE. The parameter is
        // named 1 in both, so the binding below serves either text.
        auto marca = ConsultaPropria(controla() ? QStringList{QStringLiteral("UPDATE TALVO_MAT.NOTA_SAIDA "),
                                                              QStringLiteral("   SET SITUACAO = 'I' ,"),
                                                              QStringLiteral("       SERIE = 'U' "),
                                                              QStringLiteral(" WHERE SEQUENCIAL_NOTA_SAIDA = :1 ")}
                                                : QStringList{QStringLiteral("UPDATE TALVO_MAT.NOTA_SAIDA "),
                                                              QStringLiteral("   SET SITUACAO = 'I' "),
                                                              QStringLiteral(" WHERE SEQUENCIAL_NOTA_SAIDA = :1 ")});
        // The id comes from the current row of notas_, so the update has to run before the Next
        // below.
        marca->ParamByName(QStringLiteral("1"))->SetValue(bruto("SEQUENCIAL_NOTA_SAIDA"));
        marca->ExecSQL();
        // One number per printed invoice.
        if (controla())
            forma_.setField(QStringLiteral("numero_nota_inicial"), numero() + 1);
        // Moving on before testing Eof means the page break is made only when another invoice
        // follows, so the job does not end with an extra blank page.
        notas_.Next();
        if (!notas_.Eof())
            rd_.Novapagina();
    }

    // Called by nota for the first page and by corpo for each continuation page. It depends only
    // on the invoice row and the form number, so repeating it does not disturb the item cursor.
    void cabecalho()
    {
        rd_.Imp(2, 90, QStringLiteral("XX"));
        rd_.Imp(3, 124, numeroCelula());
        rd_.Imp(7, 2, texto("DESCRICAO_NATUREZA_OPERACAO"));
        rd_.Imp(7, 47, texto("CODIGO_NATUREZA_OPERACAO"));
        rd_.Imp(10, 2, texto("RAZAO_SOCIAL_CLIENTE"));
        rd_.Imp(10, 90, DocumentoCliente(texto("TIPO_PESSOA"), texto("CGC_CLIENTE")));
        rd_.Imp(10, 125, texto("DATA_EMISSAO"));
        rd_.Imp(12, 2, texto("ENDERECO_CLIENTE"));
        rd_.Imp(12, 65, texto("BAIRRO_CLIENTE"));
        rd_.Imp(12, 104, texto("CEP_CLIENTE"));
        // Ten characters are the length of a dd/mm/yyyy date, so a time following the date would
        // be cut off.
        rd_.Imp(12, 125, texto("DATA_SAIDA").left(10));
        rd_.Imp(14, 2, texto("CIDADE_CLIENTE"));
        rd_.Imp(14, 84, texto("UF_CLIENTE"));
        rd_.Imp(14, 90, texto("INSCRICAO_ESTADUAL_CLIENTE"));
        // Taken from the workstation clock at each call, so the pages of one invoice can show
        // slightly different times.
        rd_.Imp(14, 126, QTime::currentTime().toString(QStringLiteral("hh:mm:ss")));
    }

    void parcelas()
    {
        db::Query& titulos = Consulta(forma_, QStringLiteral("Q_TituloNota"));
        titulos.Close();
        titulos.ParamByName(QStringLiteral("Sequencial_Nota_Saida"))->SetValue(bruto("sequencial_nota_saida"));
        titulos.Open();
        int n = 0;
        for (titulos.First(); !titulos.Eof(); titulos.Next(), ++n) {
            // Two instalments share a row, the even ones from column 2 and the odd ones from
            // column 66. The first two land on row 17 and the third on row 18 at column 2. Eight
            // fill rows 17 to 20, and row 21 is where corpo starts the items.
            const int linha = 17 + n / 2, c = n % 2 ? 66 : 2;
            rd_.Imp(linha, c, titulos.FieldByName(QStringLiteral("NUMERO_TITULO"))->AsString());
            rd_.Imp(linha, c + 22, titulos.FieldByName(QStringLiteral("VENCIMENTO"))->AsString());
            rd_.Imp(linha, c + 42, L(Mascara(kValor, titulos.FieldByName(QStringLiteral("VALOR_PARCELA"))->AsFloat()), 21));
        }
        titulos.Close();
    }

    // From row 21, 18 lines to a page; a page that fills up ends with the amount carried and
    // starred boxes, and the next one opens with it. Every page-full breaks to a new page,
    // also when the page estimate is spent.
    void corpo(int registros)
    {
        // Set when a page fills and cleared once the next page has printed its opening carried
        // line.
        bool transporta = false;
        double total = 0;
        // linha is the last row used, so it starts one above row 21. linhasPagina counts the rows
        // taken by items and notes, and trazido becomes 1 once a carried line has taken up a row.
        int linha = 20, linhasPagina = 0, trazido = 0;
        for (itens_.First(); !itens_.Eof(); itens_.Next()) {
            ++linha;
            if (transporta && total > 0) {
                // The carried amount takes row 21 and the item moves to row 22. The extra row is
                // not added to linhasPagina; trazido lowers the limit for it instead.
                rd_.Imp(linha, 10, QStringLiteral("DE TRANSPORTE .....  ") + Mascara(kValor, total));
                trazido = 1;
                transporta = false;
                ++linha;
            }
            ++linhasPagina;
            // A record with a zero id is not a product: it prints its note if it has one and adds
            // nothing to the total.
            if (item("ID_ITEM_SAIDA_PRODUTO")->AsFloat() != 0) {
                rd_.Imp(linha, 1, L(item("CODIGO_PRODUTO")->AsString(), 8));
                rd_.Imp(linha, 10, item("NOME_PRODUTO")->AsString().left(50));
                rd_.Imp(linha, 62, item("classificacao_fiscal")->AsString());
                rd_.Imp(linha, 67, item("codigo_situacao_tributaria")->AsString());
                rd_.Imp(linha, 74, item("codigo_unidade_medida")->AsString());
                rd_.Imp(linha, 84, L(Mascara(QStringLiteral(",0.00"), item("QUANTIDADE")->AsFloat()), 6));
                rd_.Imp(linha, 95, L(Mascara(QStringLiteral("#,##0.00####"), item("VALOR_UNITARIO")->AsFloat()), 12));
                rd_.Imp(linha, 119, L(Mascara(QStringLiteral("##,###,##0.00#"), item("VALOR_TOTAL_PRODUTO")->AsFloat()), 14));
                // A missing rate uses a mask with no forced digit and a real zero uses 0%, which
                // keeps the two cases apart. Width 5 from column 132 ends at column 136, the last
                // one of the grid.
                rd_.Imp(linha, 132, item("ALIQUOTA_ICMS")->IsNull()
                                        ? L(Mascara(QStringLiteral("##%"), 0), 5)
                                        : L(Mascara(QStringLiteral("0%"), item("ALIQUOTA_ICMS")->AsFloat()), 5));
                // Added before the page test below, so the amount carried includes the item just
                // printed.
                total += item("VALOR_TOTAL_PRODUTO")->AsFloat();
            } else if (!item("Observacao")->IsNull()) {
                // A note goes one row further down, leaving a blank row above it, and so counts as
                // two lines of the page.
                ++linha;
                rd_.Imp(linha, 15, frame::JuntaLinhas(item("Observacao")->AsString()));
                ++linhasPagina;
            }
            // With products only, the first page breaks after 18 lines, rows 21 to 38, and the
            // carried line goes on row 39. Later pages open with a carried line and break after
            // 17, rows 22 to 38, again ending on row 39. A note can push that line to row 40,
            // still above the boxes on row 42. Invoices of 17 records or fewer do not break.
            if (linhasPagina > 17 - trazido && registros > 17) {
                transporta = true;
                ++linha;
                rd_.Imp(linha, 28, QStringLiteral("A TRANSPORTAR....    ") + Mascara(QStringLiteral("##,###,##0.00"), total));
                asteriscos();
                // rodape runs only on the last page, so the foot number of a page that is left
                // behind is printed here, before Novapagina.
                rd_.Imp(63, 124, numeroCelula());
                rd_.Novapagina();
                cabecalho();
                // The row and line count start again for the new page, but total does not: it
                // keeps running over the whole invoice.
                linha = 20;
                linhasPagina = 0;
            }
        }
    }

    // Fills the tax, total and carrier boxes of a page that is not the last. It uses rows 42 to
    // 51, the same ones rodape fills, so a change to the form's layout has to be made in both.
    void asteriscos()
    {
        const QString seis = QStringLiteral("******");
        for (int linha : {42, 44})
            for (int coluna : {14, 40, 63, 93, 123})
                rd_.Imp(linha, coluna, seis);
        const QString dezesseis(16, u'*');
        rd_.Imp(47, 6, dezesseis);
        rd_.Imp(47, 82, QStringLiteral("***"));
        rd_.Imp(47, 87, QStringLiteral("********"));
        rd_.Imp(47, 102, QStringLiteral("***"));
        rd_.Imp(47, 114, QStringLiteral("********"));
        rd_.Imp(49, 6, dezesseis);
        rd_.Imp(49, 65, dezesseis);
        rd_.Imp(49, 102, QStringLiteral("***"));
        rd_.Imp(49, 114, QStringLiteral("*********"));
        rd_.Imp(51, 6, QStringLiteral("***"));
        rd_.Imp(51, 28, QStringLiteral("*****"));
        rd_.Imp(51, 103, QStringLiteral("*******"));
        rd_.Imp(51, 127, QStringLiteral("*******"));
    }

    void rodape()
    {
        // Formats an amount of the current invoice and fits it to the given width, so that figures
        // of different lengths line up in their box.
        const auto montante = [this](const char* campo, int n) { return L(Mascara(kValor, valor(campo)), n); };
        const QString zero = QStringLiteral("0,00");
        rd_.Imp(42, 10, montante("base_icms", 15));
        rd_.Imp(42, 35, montante("imposto_icms", 15));
        // The zeros in this box and in the two others like it are fixed text, not read from the
        // invoice.
        rd_.Imp(42, 72, zero);
        rd_.Imp(42, 99, zero);
        rd_.Imp(42, 114, montante("total_produtos", 21));
        rd_.Imp(44, 10, montante("frete", 15));
        rd_.Imp(44, 72, zero);
        rd_.Imp(44, 91, montante("valor_total_ipi", 12));
        rd_.Imp(44, 114, montante("valor_total", 21));
        rd_.Imp(47, 2, texto("razao_social_transportadora"));
        rd_.Imp(47, 81, texto("tipo_frete"));
        rd_.Imp(47, 85, texto("placa_veiculo"));
        QString documento;
        // The carrier is outer-joined, so this key is null when the order names none; the name
        // then prints as O PROPRIO. With a carrier, the document in ENTIDADE is preferred, and its
        // own type chooses how it is handled.
        if (!notas_.FieldByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA"))->IsNull()) {
            auto entidade = ConsultaPropria({QStringLiteral(" SELECT E.TIPO_ENTIDADE, E.CPF_CNPJ "),
                                             QStringLiteral(" FROM TALVO_VEN.ENTIDADE E, "),
                                             QStringLiteral(" TALVO_VEN.TRANSPORTADORA T "),
                                             QStringLiteral(" WHERE T.SEQUENCIAL_TRANSPORTADORA = :SEQUENCIAL_TRANSP "),
                                             QStringLiteral(" AND E.ID_ENTIDADE = T.ID_ENTIDADE ")});
            entidade->ParamByName(QStringLiteral("SEQUENCIAL_TRANSP"))->SetValue(bruto("SEQUENCIAL_TRANSPORTADORA"));
            entidade->Open();
            if (!entidade->Eof() && !entidade->FieldByName(QStringLiteral("CPF_CNPJ"))->AsString().isEmpty())
                documento = DocumentoCliente(entidade->FieldByName(QStringLiteral("TIPO_ENTIDADE"))->AsString(),
                                             entidade->FieldByName(QStringLiteral("CPF_CNPJ"))->AsString());
        }
        // Reached with no carrier, no matching entity or an empty CPF_CNPJ. The carrier's own CGC
        // is then used and treated as a company's.
        if (documento.isEmpty())
            documento = DocumentoCliente(QStringLiteral("J"), texto("CGC_TRANSPORTADORA"));
        rd_.Imp(47, 107, documento);
        rd_.Imp(49, 2, texto("endereco_transportadora"));
        rd_.Imp(49, 64, texto("cidade_transportadora"));
        rd_.Imp(49, 101, texto("uf_transportadora"));
        rd_.Imp(49, 107, texto("inscricao_estadual_transp"));
        rd_.Imp(51, 4, texto("quantidade_volumes"));
        rd_.Imp(51, 21, texto("especie_volumes"));
        rd_.Imp(51, 103, L(Mascara(QStringLiteral("#,##0.000"), valor("Peso_Bruto")), 9));
        rd_.Imp(51, 126, L(Mascara(QStringLiteral("#,##0.000"), valor("Peso_Liquido")), 9));
        rd_.Imp(54, 10, frame::JuntaLinhas(texto("OBSERVACAO_NOTA")));
        rd_.Imp(63, 124, numeroCelula());
    }

    // All four are references to objects owned elsewhere; destroying this object closes and frees
    // nothing.
    plugin::PrintForm& forma_;
    TRDprint& rd_;
    db::Query& notas_;
    db::Query& itens_;
};

} // namespace

// The temporary lives until the end of the full expression, so the whole job finishes before it is
// destroyed.
void ImprimeNotaSaidaSalvira(void* formVariable)
{
    NotaSalvira(FormaChamadora(formVariable, kNotaFaturada)).imprime();
}

} // namespace talvo::layouts
