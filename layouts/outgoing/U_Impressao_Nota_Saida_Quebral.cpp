/*
 * Prints the selected invoices on a 66 by 98 form, each as its own document and on more than one
 * page when the items do not fit. For this, imprime() replaces the text of the window's invoice
 * query, limits it to the window's list of keys and calls nota() for each row. A drawn number is
 * stored and committed before the page is composed, and the invoice is marked printed after it.
 * The methods share the current row of notas_, the item query, which is walked once to count lines
 * and once to print, and the running total_ that is carried from page to page.
 */
#include "layouts/outgoing/U_Impressao_Nota_Saida_Quebral.h"

#include "layouts/outgoing/NotaSaidaFrame.h"

#include "frame/U_DataModule_Library.h"
#include "frame/U_Rotinas.h"
#include "frame/U_Utilitarios.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/plugin/PrintForm.h"

#include <QSettings>

#include <optional>

namespace talvo::layouts {

using namespace textprint;

namespace {

// The right-hand installments end on column 98 of the form's 12-pitch grid.
constexpr int kColunas = 98;
const QString kValor = QStringLiteral("###,###,##0.00");

// One row per invoice: an invoice named by several load items of kind GE or EX takes the
// first of them, so it prints, and is numbered, once.
const QStringList kNotas{
    QStringLiteral("SELECT /*PRG #6467*/ N.SEQUENCIAL_NOTA_SAIDA,"),
    QStringLiteral("       N.NOTA_SAIDA, N.SITUACAO, N.DATA_SAIDA, N.DATA_EMISSAO, N.TOTAL_PRODUTOS, N.VALOR_TOTAL,"),
    QStringLiteral("       N.OBSERVACOES, N.DESCONTO, N.FRETE, N.DESPESAS_ACESSORIAS, N.OBSERVACOES_CORPO,"),
    QStringLiteral("       N.OBSERVACOES_ADICIONAIS, N.QUANTIDADE_VOLUMES, N.ESPECIE_VOLUMES, N.MARCA,"),
    QStringLiteral("       N.PESO_BRUTO, N.PESO_LIQUIDO, DECODE(N.TIPO_FRETE, 'C','1','2') TIPO_FRETE,"),
    QStringLiteral("       P.CODIGO_EMPRESA, P.SEQUENCIAL_PEDIDO, P.PEDIDO_CLIENTE, P.OBSERVACAO_NOTA, P.DESCONTO_ESPECIAL,"),
    QStringLiteral("       P.NUMERO_PEDIDO,"),
    QStringLiteral("       C.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE,"),
    QStringLiteral("       DECODE(N.ID_PROPRIEDADE_RURAL, NULL, C.ENDERECO || ' ' || C.NUMERO,"),
    QStringLiteral("              PR.NOME || '-' || PR.ENDERECO) ENDERECO_CLIENTE,"),
    QStringLiteral("       DECODE(N.ID_PROPRIEDADE_RURAL, NULL, C.BAIRRO, ' ') BAIRRO_CLIENTE,"),
    QStringLiteral("       C.CGC CGC_CLIENTE,"),
    QStringLiteral("       DECODE(N.ID_PROPRIEDADE_RURAL, NULL, C.INSCRICAO_ESTADUAL, PR.INSCRICAO_ESTADUAL) INSCRICAO_ESTADUAL_CLIENTE,"),
    QStringLiteral("       DECODE(N.ID_PROPRIEDADE_RURAL, NULL, C.FONE, PR.FONE) FONE_CLIENTE,"),
    QStringLiteral("       DECODE(N.ID_PROPRIEDADE_RURAL, NULL, C.CIDADE, PR.CIDADE) CIDADE_CLIENTE,"),
    QStringLiteral("       DECODE(N.ID_PROPRIEDADE_RURAL, NULL, C.CEP, PR.CEP) CEP_CLIENTE,"),
    QStringLiteral("       DECODE(N.ID_PROPRIEDADE_RURAL, NULL, C.UF, PR.UF) UF_CLIENTE,"),
    QStringLiteral("       C.TIPO_PESSOA, C.SUFRAMA,"),
    QStringLiteral("       T.SEQUENCIAL_TRANSPORTADORA,"),
    QStringLiteral("       NVL(T.RAZAO_SOCIAL, 'O PROPRIO') RAZAO_SOCIAL_TRANSPORTADORA,"),
    QStringLiteral("       NVL(R.NOME_MOTORISTA, F.NOME) NOME_MOTORISTA,"),
    QStringLiteral("       NVL(T.RAZAO_SOCIAL, 'O PROPRIO') || ' - ' || NVL(R.NOME_MOTORISTA, F.NOME) TRANSPORTATORA_E_MOTORISTA,"),
    QStringLiteral("       T.ENDERECO || ' ' || T.NUMERO ENDERECO_TRANSPORTADORA, T.BAIRRO BAIRRO_TRANSPORTADORA,"),
    QStringLiteral("       T.CIDADE CIDADE_TRANSPORTADORA, T.UF UF_TRANSPORTADORA, T.CGC CGC_TRANSPORTADORA,"),
    QStringLiteral("       T.INSCRICAO_ESTADUAL INSCRICAO_ESTADUAL_TRANSP,"),
    QStringLiteral("       R.PLACA_VEICULO,"),
    QStringLiteral("       TALVO_VEN.CODIGO_NATUREZA(N.SEQUENCIAL_NOTA_SAIDA) CODIGO_NATUREZA_OPERACAO,"),
    QStringLiteral("       TALVO_VEN.DESCRICAO_NATUREZA(N.SEQUENCIAL_NOTA_SAIDA) DESCRICAO_NATUREZA_OPERACAO,"),
    QStringLiteral("       TALVO_FIS.ALIQUOTA_ICMS(N.SEQUENCIAL_NOTA_SAIDA) ALIQUOTA_ICMS,"),
    QStringLiteral("       TALVO_FIS.BASE_ICMS(N.SEQUENCIAL_NOTA_SAIDA) BASE_ICMS,"),
    QStringLiteral("       TALVO_FIS.VALOR_ICMS(N.SEQUENCIAL_NOTA_SAIDA) IMPOSTO_ICMS,"),
    QStringLiteral("       TALVO_FIS.VALOR_IPI(N.SEQUENCIAL_NOTA_SAIDA) VALOR_TOTAL_IPI"),
    QStringLiteral("  FROM TALVO_MAT.NOTA_SAIDA N, TALVO_FIN.CLIENTE C, TALVO_AGR.PROPRIEDADE_RURAL PR,"),
    QStringLiteral("       TALVO_VEN.TRANSPORTADORA T, TALVO_VEN.PEDIDO P, TALVO_VEN.ROMANEIO R,"),
    QStringLiteral("       TALVO_VEN.ITEM_ROMANEIO I, TALVO_RH.FUNCIONARIO F"),
    QStringLiteral(" WHERE C.CODIGO_CLIENTE = N.CODIGO_CLIENTE"),
    QStringLiteral("   AND I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO"),
    QStringLiteral("   AND I.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA"),
    QStringLiteral("  AND I.TIPO_ITEM IN ('GE','EX') "),
    QStringLiteral("   AND I.ID_ITEM_ROMANEIO = (SELECT MIN(X.ID_ITEM_ROMANEIO) FROM TALVO_VEN.ITEM_ROMANEIO X"),
    QStringLiteral("                              WHERE X.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA"),
    QStringLiteral("                                AND X.TIPO_ITEM IN ('GE','EX'))"),
    QStringLiteral("   AND T.SEQUENCIAL_TRANSPORTADORA (+) = N.SEQUENCIAL_TRANSPORTADORA"),
    QStringLiteral("   AND R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO"),
    QStringLiteral("   AND PR.ID_PROPRIEDADE_RURAL (+) = N.ID_PROPRIEDADE_RURAL"),
    QStringLiteral("   AND F.CODIGO_FUNCIONARIO (+) = R.CODIGO_MOTORISTA"),
};

// The installation's own texts, demo values by default.
QString Instalacao(const char* chave, const char* demo)
{
    // The default is used when the key does not exist; a key stored with an empty value gives an
    // empty text.
    return QSettings().value(QStringLiteral("Layouts/") + QLatin1String(chave), QString::fromUtf8(demo)).toString();
}

// Printed on row 40 of each page through pedidoERegistro().
QString Registro()
{
    return Instalacao("RegistroQuebral", "REG. SIF 4126 - MS.");
}

// 374 characters: three fixed pieces and the plant's site for empty packages.
QString Declaracao()
{
    // rodape() prints this in seven pieces of 60 characters, so a configured text that takes the
    // whole above 420 is cut at the end. The pieces are joined as they stand: a blank between them
    // has to be part of the text.
    return QStringLiteral("Declaramos que o(s) produto(s) está(ao) adequadamente embalado(s) e acondicionado(s) para suportar ")
        + QStringLiteral("os riscos de carregamento, transporte, descarga e transbordo conf. Legislação em vigor.")
        + QStringLiteral("Siga as instruções contidas no rotulo e bula. LOCAL DE DEVOLUCAO DE EMBALAGEM VAZIA:")
        + Instalacao("DevolucaoEmbalagemQuebral",
                     " ROD. BR 163 KM 512, ZONA RURAL, QUEBRAL-MS, CEP 79100-000. AGENDE A DEVOLUCAO PELO FONE (67) 3321-4500.");
}

// Works on the window's own printer component and queries through references; of its members,
// total_ alone belongs to the object.
class NotaQuebral {
public:
    explicit NotaQuebral(plugin::PrintForm& forma)
        : forma_(forma)
        , rd_(Componente(forma, QStringLiteral("RDprint3")))
        , notas_(Consulta(forma, QStringLiteral("Q_Imprime_Nota")))
        , itens_(Consulta(forma, QStringLiteral("Q_Item_Pedido")))
    {
    }

    // Prepares the invoice query and the printer, then prints row by row. The query text set here
    // replaces what the window had in Q_Imprime_Nota.
    void imprime()
    {
        // Every selected invoice went to the key table: nothing for this form to print.
        const QString lista = forma_.field(QStringLiteral("clausula_in")).toString().trimmed();
        // An empty list would also leave IN () in the text below, which is not valid SQL.
        if (lista.isEmpty())
            return;
        notas_.Close();
        // setLines replaces the whole text, so the key list and the order must be added after it.
        // The fixed text ends inside its WHERE clause, hence the leading AND.
        notas_.SQL().setLines(kNotas);
        notas_.SQL().Add(QStringLiteral(" AND N.SEQUENCIAL_NOTA_SAIDA IN (") + lista + u')');
        // Invoices are handled in this order, which is also the order in which typed numbers are
        // given out.
        notas_.SQL().Add(QStringLiteral(" ORDER BY N.NOTA_SAIDA"));
        notas_.Open();
        notas_.First();
        rd_.TamanhoQteLinhas = 66;
        rd_.TamanhoQteColunas = kColunas;
        rd_.FonteTamanhoPadrao = S12cpp;
        rd_.Abrir(true);
        // Leaving the printer setup without confirming ends the run before an invoice is numbered
        // or marked; the query, already open by then, is closed here.
        if (!rd_.Setup()) {
            notas_.Close();
            return;
        }
        // The query is moved on by nota(), not by this loop.
        while (!notas_.Eof())
            ImprimeDocumento(rd_, [this] { nota(); });
        notas_.Close();
        rd_.Fechar();
    }

private:
    QString texto(const char* campo) const { return notas_.FieldByName(QString::fromLatin1(campo))->AsString(); }
    double valor(const char* campo) const { return notas_.FieldByName(QString::fromLatin1(campo))->AsFloat(); }
    QVariant bruto(const char* campo) const { return notas_.FieldByName(QString::fromLatin1(campo))->Value(); }
    db::Field* item(const char* campo) const { return itens_.FieldByName(QString::fromLatin1(campo)); }
    // The number lives in the window's field, read here and written by the overload below, so
    // typed and drawn numbers take the same path to the update in depois().
    double numero() const { return forma_.field(QStringLiteral("numero_nota_inicial")).toDouble(); }
    void numero(double n) { forma_.setField(QStringLiteral("numero_nota_inicial"), n); }
    // Above zero means that the numbers are typed in the window: numera() is skipped and depois()
    // counts on by one.
    bool controla() const { return forma_.field(QStringLiteral("controla_formulario")).toDouble() > 0; }
    // Pads on the left, so that amounts of different length end in the same column.
    QString L(const QString& t, int n) const { return frame::PreencheEsquerda(t, n); }

    // Takes one invoice through numbering, counting, printing and marking, then moves the query
    // on. The steps before Next() depend on notas_ standing on this invoice.
    void nota()
    {
        // Cleared for each invoice; otherwise the amounts carried between pages would include the
        // items of the one before.
        total_ = 0;
        if (!controla())
            numera();
        itens_.Close();
        itens_.ParamByName(QStringLiteral("seq_nota"))->SetValue(bruto("sequencial_nota_saida"));
        itens_.Open();
        // Counts the lines ahead of printing, by the rule that corpo() uses: one for the item, one
        // more for a note, and another when the note is longer than 55 characters. An item with an
        // 80-character note counts three. corpo() needs the sum to know whether the invoice goes
        // beyond one page.
        int linhasNota = 0;
        for (itens_.First(); !itens_.Eof(); itens_.Next()) {
            const QString obs = item("OBSERVACAO_PRODUTO")->AsString();
            linhasNota += 1 + (obs.isEmpty() ? 0 : 1) + (obs.size() > 55 ? 1 : 0);
        }
        cabecalho();
        parcelas();
        corpo(linhasNota);
        observacoes();
        rodape();
        // Has to come before Next(), since it marks the invoice that the query still stands on.
        depois();
        notas_.Next();
        // The break is made when another invoice follows, so no empty page is left after the last.
        if (!notas_.Eof())
            rd_.Novapagina();
    }

    // The number under the counter's lock, stored on the invoice, its titles and the counter
    // by the window's block (which commits) before anything is composed. An invoice printed
    // before keeps its own.
    void numera()
    {
        if (texto("SITUACAO") == QLatin1String("I")) {
            numero(valor("NOTA_SAIDA"));
            return;
        }
        db::Database& banco = frame::Data_Base();
        // Lives until the end of the method, so it is released after the number has been stored
        // and committed.
        NumeroFormulario sorteio(banco);
        numero(SemSeisZeros(sorteio.proximo(bruto("Codigo_Empresa"))));
        AtualizaNota(forma_, numero());
        // The update block may already have ended the transaction, so a commit is made when one is
        // still open.
        if (banco.InTransaction())
            banco.Commit();
    }

    // Also called by corpo() for each continuation page, so it prints from notas_ alone and leaves
    // the body and the totals untouched.
    void cabecalho()
    {
        rd_.Imp(2, 63, QStringLiteral("XX"));
        rd_.Imp(7, 2, texto("DESCRICAO_NATUREZA_OPERACAO"));
        rd_.Imp(7, 34, texto("CODIGO_NATUREZA_OPERACAO"));
        rd_.Imp(10, 2, texto("RAZAO_SOCIAL_CLIENTE"));
        rd_.Imp(10, 64, DocumentoCliente(texto("TIPO_PESSOA"), texto("CGC_CLIENTE")));
        rd_.Imp(10, 87, texto("DATA_EMISSAO"));
        rd_.Imp(12, 2, texto("ENDERECO_CLIENTE"));
        rd_.Imp(12, 48, texto("BAIRRO_CLIENTE"));
        rd_.Imp(12, 73, texto("CEP_CLIENTE"));
        // Ten characters keep a date written dd/mm/yyyy and drop a time that follows it.
        rd_.Imp(12, 87, texto("DATA_SAIDA").left(10));
        rd_.Imp(14, 2, texto("CIDADE_CLIENTE"));
        rd_.Imp(14, 60, texto("UF_CLIENTE"));
        rd_.Imp(14, 64, texto("INSCRICAO_ESTADUAL_CLIENTE"));
    }

    // The titles' index on the issue date; the national currency, or titles without an
    // index row, take them at face value.
    double fatorIndice()
    {
        // The title and its index are joined without an outer join, so a title with no matching
        // index gives no row. One row is read, and its value then serves for all the installments
        // of the invoice.
        auto q = ConsultaPropria({
            QStringLiteral("SELECT /*PRG #6467*/ talvo_fin.valor_indice( t.codigo_indice, :p_data_base) valor_indice,"),
            QStringLiteral("       i.descricao"),
            QStringLiteral("  FROM talvo_fin.titulo_receber t, talvo_mat.nota_saida n, talvo_ven.pedido p,"),
            QStringLiteral("       talvo_fin.indice i, talvo_fin.relacionamento_titulo_receber r"),
            QStringLiteral(" WHERE t.sequencial_titulo_receber = r.sequencial_titulo_receber"),
            QStringLiteral("   AND r.sequencial_pedido = p.sequencial_pedido"),
            QStringLiteral("   AND p.sequencial_pedido = n.sequencial_pedido"),
            QStringLiteral("   AND t.codigo_indice = i.codigo_indice"),
            QStringLiteral("   AND n.sequencial_nota_saida     = :p_sequencial_nota_saida"),
        });
        q->ParamByName(QStringLiteral("p_sequencial_nota_saida"))->SetValue(bruto("sequencial_nota_saida"));
        q->ParamByName(QStringLiteral("p_data_base"))->SetValue(bruto("data_emissao"));
        q->Open();
        // Compared in capitals, so the spelling of the name in the index table does not matter.
        // Both cases return 1, which leaves the installment amounts unchanged.
        if (q->Eof() || q->FieldByName(QStringLiteral("descricao"))->AsString().toUpper() == QLatin1String("REAL"))
            return 1;
        return q->FieldByName(QStringLiteral("valor_indice"))->AsFloat();
    }

    // Prints up to four installments in two columns of two; further titles are not printed.
    void parcelas()
    {
        // Fetched once, before the titles are walked, as it is the same for each of them.
        const double fator = fatorIndice();
        db::Query& titulos = Consulta(forma_, QStringLiteral("Q_TituloNota"));
        titulos.Close();
        titulos.ParamByName(QStringLiteral("Sequencial_Nota_Saida"))->SetValue(bruto("sequencial_nota_saida"));
        titulos.Open();
        int n = 0;
        for (titulos.First(); !titulos.Eof() && n < 4; titulos.Next(), ++n) {
            // The first two titles fall on rows 17 and 18 on the left and the next two on the same
            // rows on the right: for n = 2 the row is 17 + 0 and the column 50.
            const int linha = 17 + n % 2;
            const bool direita = n >= 2;
            const int c = direita ? 50 : 2;
            rd_.Imp(linha, c, titulos.FieldByName(QStringLiteral("numero_titulo"))->AsString());
            rd_.Imp(linha, c + 15, titulos.FieldByName(QStringLiteral("vencimento"))->AsString());
            // With an index value of 5.20, an installment of 100 is printed as 520. The right-hand
            // amount is 21 wide from column 78 and so ends on 98, the form's last column; the left
            // one is 15 wide from 31 and ends on 45.
            rd_.Imp(linha, direita ? 78 : 31,
                    L(Mascara(kValor, titulos.FieldByName(QStringLiteral("valor_parcela"))->AsFloat() * fator),
                      direita ? 21 : 15));
        }
        titulos.Close();
    }

    // From row 21: a page takes 15 counted lines (14 after the carried amount), the item
    // that crosses the limit whole; then the amount carried, the starred boxes and a new page.
    void corpo(int linhasNota)
    {
        bool transporta = false;
        int continua = 0, linha = 21, linhasPagina = 0;
        for (itens_.First(); !itens_.Eof(); itens_.Next()) {
            // The carried amount is written when the next item arrives, not at the break itself,
            // and a total of zero is not carried.
            if (transporta && total_ > 0) {
                rd_.Imp(linha, 1, QStringLiteral("DE TRANSPORTE .....  ") + Mascara(kValor, total_));
                // The carried line takes one row of the new page, so from here continua lowers the
                // limit from 15 to 14.
                continua = 1;
                transporta = false;
                ++linha;
            }
            ++linhasPagina;
            // An item row with a zero id prints nothing and adds nothing to the total, but has
            // already been counted as a line.
            if (item("Id_Item_Saida_Produto")->AsFloat() != 0) {
                itemLinha(linha);
                const QString obs = item("OBSERVACAO_PRODUTO")->AsString();
                ++linha;
                if (!obs.isEmpty()) {
                    // The note is printed condensed, 55 characters on the first line and up to 120
                    // on the second; what lies beyond character 175 is not printed.
                    rd_.ImpF(linha, 7, obs.left(55), comp17);
                    ++linha;
                    ++linhasPagina;
                    if (obs.size() > 55) {
                        rd_.ImpF(linha, 7, obs.mid(55, 120), comp17);
                        ++linha;
                        ++linhasPagina;
                    }
                }
                // Added before the break is tested, so the amount carried forward includes the
                // item just printed.
                total_ += item("VALOR_TOTAL_PRODUTO")->AsFloat();
            }
            // With twenty one-line items the sixteenth brings the page to 16, above 15 and below
            // 20, and the page breaks. With sixteen items in all the last test fails, 16 not being
            // below 16, and they stay on one page.
            if (linhasPagina > 15 - continua && linhasNota > 15 && linhasPagina < linhasNota) {
                transporta = true;
                ++linha;
                rd_.Imp(linha, 28, QStringLiteral("A TRANSPORTAR....    ") + Mascara(QStringLiteral("##,###,##0.00"), total_));
                // The totals boxes of a page that is being left are crossed out; the real amounts
                // are printed by rodape() after the last item. This must be done before
                // Novapagina(), while the old page is still current.
                asteriscos();
                rd_.Novapagina();
                // The new sheet needs its own header; the installments are not repeated.
                cabecalho();
                linha = 22;
                // The count starts again, since the limit applies to each page by itself.
                linhasPagina = 0;
            }
        }
    }

    // Prints the item's own row; its note and the move to the next row are left to corpo().
    void itemLinha(int linha)
    {
        rd_.Imp(linha, 2, item("CODIGO_PRODUTO")->AsString());
        // Cut to 25 + 1 + 20 = 46 characters and set condensed; in the form's normal pitch they
        // would run from column 8 to 53, over the cells in 48 and 52.
        rd_.ImpF(linha, 8, item("NOME_PRODUTO")->AsString().left(25) + u'/' + item("NOME_LINHA")->AsString().left(20), comp17);
        rd_.Imp(linha, 48, item("codigo_situacao_tributaria")->AsString());
        rd_.Imp(linha, 52, item("codigo_unidade_medida")->AsString());
        rd_.Imp(linha, 55, L(Mascara(QStringLiteral(",0.00"), item("QUANTIDADE")->AsFloat()), 6));
        rd_.Imp(linha, 65, L(Mascara(QStringLiteral("#,##0.000000"), item("VALOR_UNITARIO")->AsFloat()), 12));
        rd_.Imp(linha, 79, L(Mascara(QStringLiteral("##,###,##0.00#"), item("VALOR_TOTAL_PRODUTO")->AsFloat()), 14));
        // A null rate goes through a mask without a required digit, which keeps it apart from a
        // real rate of zero, printed as 0%.
        rd_.Imp(linha, 92, item("ALIQUOTA_ICMS")->IsNull()
                               ? L(Mascara(QStringLiteral("##%"), 0), 5)
                               : L(Mascara(QStringLiteral("0%"), item("ALIQUOTA_ICMS")->AsFloat()), 5));
    }

    // Shared by asteriscos() and rodape(), so that pages being left and the last page alike carry
    // the order number and the registration.
    void pedidoERegistro()
    {
        rd_.Imp(39, 8, QStringLiteral("Nr. Pedido: ") + texto("NUMERO_PEDIDO"));
        rd_.Imp(40, 78, Registro());
    }

    // Fills the boxes that rodape() would fill, on the same rows 42 to 51, so that a page with
    // more to follow shows no totals.
    void asteriscos()
    {
        pedidoERegistro();
        const QString seis = QStringLiteral("******");
        for (int linha : {42, 44})
            for (int coluna : {8, 24, 50, 70, 82})
                rd_.Imp(linha, coluna, seis);
        const QString dezesseis(16, u'*');
        rd_.Imp(47, 4, dezesseis);
        rd_.Imp(47, 58, QStringLiteral("**"));
        rd_.Imp(47, 60, QString(8, u'*'));
        rd_.Imp(47, 75, QStringLiteral("***"));
        rd_.Imp(49, 4, dezesseis);
        rd_.Imp(49, 48, dezesseis);
        rd_.Imp(49, 71, QStringLiteral("***"));
        rd_.Imp(49, 75, QString(9, u'*'));
        rd_.Imp(51, 10, QStringLiteral("***"));
        rd_.Imp(51, 20, QStringLiteral("*****"));
        rd_.Imp(51, 72, QString(7, u'*'));
        rd_.Imp(51, 85, QString(7, u'*'));
    }

    // Prints the invoice's notes below the items of the last page, one row for each record.
    void observacoes()
    {
        db::Query& obs = Consulta(forma_, QStringLiteral("Q_Obs_Quebral"));
        obs.Close();
        obs.ParamByName(QStringLiteral("seq_nota"))->SetValue(bruto("sequencial_nota_saida"));
        obs.Open();
        // Raised before each print, so the first note lands on row 34.
        int linha = 33;
        for (obs.First(); !obs.Eof(); obs.Next())
            rd_.Imp(++linha, 2, frame::JuntaLinhas(obs.FieldByName(QStringLiteral("Observacao"))->AsString()));
        obs.Close();
    }

    // Prints the totals, carrier, volumes and declaration on the page where the items ended. It
    // relies on notas_ alone and not on total_, so the amounts are those stored for the invoice.
    void rodape()
    {
        const auto montante = [this](const char* campo) { return Mascara(kValor, valor(campo)); };
        const QString zero = QStringLiteral("0,00");
        pedidoERegistro();
        rd_.Imp(42, 3, montante("base_icms"));
        rd_.Imp(42, 22, montante("imposto_icms"));
        // These boxes are filled with a fixed zero, whatever the invoice holds, and so are the
        // three in the loop below.
        rd_.Imp(42, 50, zero);
        rd_.Imp(42, 70, zero);
        rd_.Imp(42, 82, montante("total_produtos"));
        rd_.Imp(44, 3, montante("frete"));
        for (int coluna : {22, 50, 70})
            rd_.Imp(44, coluna, zero);
        rd_.Imp(44, 82, montante("valor_total"));
        rd_.ImpF(47, 4, texto("TRANSPORTATORA_E_MOTORISTA"), comp17);
        // Already turned into a digit by the query: C gives 1, and any other value, null included,
        // gives 2.
        rd_.Imp(47, 58, texto("tipo_frete"));
        rd_.Imp(47, 60, texto("placa_veiculo"));
        rd_.Imp(47, 75, documentoTransportadora());
        rd_.Imp(49, 4, texto("endereco_transportadora"));
        rd_.Imp(49, 48, texto("cidade_transportadora"));
        rd_.Imp(49, 71, texto("uf_transportadora"));
        rd_.Imp(49, 75, texto("inscricao_estadual_transp"));
        rd_.Imp(51, 10, texto("quantidade_volumes"));
        rd_.Imp(51, 20, texto("especie_volumes"));
        rd_.Imp(51, 72, L(Mascara(QStringLiteral("#,##0.000"), valor("Peso_Bruto")), 9));
        rd_.Imp(51, 85, L(Mascara(QStringLiteral("#,##0.000"), valor("Peso_Liquido")), 9));
        const QString declaracao = Declaracao();
        // Seven pieces of 60 characters on rows 53 to 59. The default text of 374 characters
        // leaves 14 for the last one, and mid() gives an empty string for a piece beyond the end
        // of a shorter text.
        for (int i = 0; i < 7; ++i)
            rd_.ImpF(53 + i, 2, frame::RemoveAcentos(declaracao.mid(i * 60, 60)), comp17);
        rd_.Imp(54, 10, frame::JuntaLinhas(texto("OBSERVACAO_NOTA")));
    }

    // Looks for the carrier's document in its entity record first, where the type tells a person
    // from a company, and falls back on the number kept with the carrier.
    QString documentoTransportadora()
    {
        QString documento;
        // An invoice without a carrier skips the query, as there is no key to bind.
        if (!notas_.FieldByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA"))->IsNull()) {
            auto entidade = ConsultaPropria({QStringLiteral(" SELECT /*PRG #6467*/ E.TIPO_ENTIDADE, E.CPF_CNPJ "),
                                             QStringLiteral(" FROM TALVO_VEN.ENTIDADE E, "),
                                             QStringLiteral(" TALVO_VEN.TRANSPORTADORA T "),
                                             QStringLiteral(" WHERE T.SEQUENCIAL_TRANSPORTADORA = :SEQUENCIAL_TRANSP "),
                                             QStringLiteral(" AND E.ID_ENTIDADE = T.ID_ENTIDADE ")});
            entidade->ParamByName(QStringLiteral("SEQUENCIAL_TRANSP"))->SetValue(bruto("SEQUENCIAL_TRANSPORTADORA"));
            entidade->Open();
            // An entity without a number falls back on the carrier's own.
            if (!entidade->Eof() && !entidade->FieldByName(QStringLiteral("CPF_CNPJ"))->AsString().isEmpty())
                documento = DocumentoCliente(entidade->FieldByName(QStringLiteral("TIPO_ENTIDADE"))->AsString(),
                                             entidade->FieldByName(QStringLiteral("CPF_CNPJ"))->AsString());
        }
        // The number kept with the carrier comes without a type, so it is formatted as a
        // company's. This also covers a missing carrier and an entity that was not found.
        if (documento.isEmpty())
            documento = DocumentoCliente(QStringLiteral("J"), texto("CGC_TRANSPORTADORA"));
        return documento;
    }

    // The invoice marked printed and the number written into the batch stock entries of its
    // order's items; typed numbers move on by one per invoice.
    void depois()
    {
        // Ends up as one line of the UPDATE in the block below; with typed numbers the series is
        // set in the same statement.
        const QString nota = controla() ? QStringLiteral("   SET SITUACAO = 'I' ,\n       SERIE = 'U' ")
                                        : QStringLiteral("   SET SITUACAO = 'I' ");
        // A single block marks the invoice, writes the number to the stock entries and commits.
        // What is stored for this invoice therefore stays when a later one fails. An order without
        // batches makes the loop run zero times and the invoice is still marked.
        auto bloco = ConsultaPropria({
            QStringLiteral("BEGIN /*PRG #6467*/"),
            QStringLiteral("  UPDATE TALVO_MAT.NOTA_SAIDA "),
            nota,
            QStringLiteral("   WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida;"),
            QStringLiteral("  FOR L IN (SELECT IPL.SEQUENCIAL_CONTA_CORRENTE"),
            QStringLiteral("              FROM TALVO_VEN.ITEM_PEDIDO_LOTE IPL, TALVO_VEN.ITEM_PEDIDO IP, TALVO_MAT.NOTA_SAIDA N"),
            QStringLiteral("             WHERE IP.SEQUENCIAL_ITEM_PEDIDO = IPL.SEQUENCIAL_ITEM_PEDIDO"),
            QStringLiteral("               AND IP.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO"),
            QStringLiteral("               AND N.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida) LOOP"),
            QStringLiteral("    UPDATE TALVO_VEN.CONTA_CORRENTE_PRODUTO SET DOCUMENTO = :nota_saida"),
            QStringLiteral("     WHERE SEQUENCIAL_CONTA_CORRENTE = L.SEQUENCIAL_CONTA_CORRENTE;"),
            QStringLiteral("  END LOOP;"),
            QStringLiteral("  COMMIT;"),
            QStringLiteral("END;"),
        });
        bloco->ParamByName(QStringLiteral("sequencial_nota_saida"))->SetAsFloat(valor("sequencial_nota_saida"));
        // The number as printed, read before the step below moves the window's field on to the
        // next invoice.
        bloco->ParamByName(QStringLiteral("nota_saida"))->SetAsFloat(numero());
        bloco->ExecSQL();
        // If 500 was typed and used here, the next invoice takes 501. Drawn numbers are left
        // alone, as numera() sets the field anew for each invoice.
        if (controla())
            numero(numero() + 1);
    }

    plugin::PrintForm& forma_;
    TRDprint& rd_;
    db::Query& notas_;
    db::Query& itens_;
    // Sum of the items printed so far for the current invoice; written by corpo(), cleared by
    // nota() and shown in the lines carried between pages.
    double total_ = 0;
};

} // namespace

void ImprimeNotaSaidaQuebral(void* formVariable)
{
    // A temporary object does the whole run, so total_ does not survive from one call to the next.
    NotaQuebral(FormaChamadora(formVariable, kNotaFaturada)).imprime();
}

} // namespace talvo::layouts
