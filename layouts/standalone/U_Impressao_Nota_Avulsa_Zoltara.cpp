// Both Zoltara stand-alone editions: one job for the selection, the form number drawn and
// committed before an invoice's pages are composed, ICMS-group observations among the
// items, the first installment in the header and the items carried over pages.

#include "layouts/standalone/U_Impressao_Nota_Avulsa_Zoltara.h"
#include "layouts/standalone/U_ImpressaoNotaAvulsaZoltaraNovo.h"

#include "layouts/common/LayoutKit.h"
#include "layouts/standalone/NotaAvulsaFrame.h"

#include "frame/U_DataModule_Library.h"
#include "frame/U_Rotinas.h"
#include "frame/U_RotinasBanco.h"
#include "frame/U_Utilitarios.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/format/Numbers.h"
#include "standalone_invoice/U_Nota_Avulsa.h"

#include <QSettings>

#include <optional>
#include <stdexcept>

namespace talvo::layouts {

using namespace textprint;

namespace {

// Shared by the item totals, the brought-forward line and the closing amounts. The zeros force one
// integer digit and two decimals, so a zero amount still prints as a figure.
const QString kValor = QStringLiteral("###,###,##0.00");
// Counted lines on a sheet. quebraPagina compares both the current page and the estimate for the
// whole invoice with it, so the two tests change together.
constexpr int kLinhasFolha = 14;
// The form's cells run to column 137 of its 17-pitch grid, past the 80 it is set up with.
constexpr int kColunas = 80;

// The property's values, when the window chose one.
struct Propriedade {
    // bairro, cidade and uf hold "." when the row has null there. cnpj may be empty, and abreNotas
    // then falls back to the customer's own CGC.
    QString endereco, bairro, inscricao, cidade, cep, uf, cnpj;
};

// Returns no value when the query finds no row, and abreNotas then takes the address from the
// customer.
std::optional<Propriedade> abrePropriedade()
{
    // Without the window the id is 0 and the query still runs, so the absence of a property is
    // decided by the empty result, not here.
    const double id = standalone_invoice::F_Nota_Avulsa ? standalone_invoice::F_Nota_Avulsa->id_propriedade : 0;
    // The alias inscricao_produtor carries the state registration first and the producer's
    // registration only when that one is null.
    auto q = ConsultaPropria({QStringLiteral("select p.endereco, nvl(p.bairro,'.') bairro, NVL(p.inscricao_estadual,p.inscricao_produtor) inscricao_produtor, "),
                              QStringLiteral("nvl(p.cidade,'.') cidade, p.cep, nvl(p.uf,'.') uf, p.cnpj "),
                              QStringLiteral("from talvo_coop.propriedade_rural p"),
                              QStringLiteral("where p.id_propriedade_rural  = :propriedade")});
    q->ParamByName(QStringLiteral("propriedade"))->SetAsFloat(id);
    q->Open();
    if (q->Eof())
        return std::nullopt;
    const auto t = [&q](const char* c) { return q->FieldByName(QString::fromLatin1(c))->AsString(); };
    return Propriedade{t("endereco"), t("bairro"), t("inscricao_produtor"), t("cidade"), t("cep"), t("uf"), t("cnpj")};
}

// The property's values are bound, never written into the statement.
std::unique_ptr<db::Query> abreNotas(const std::optional<Propriedade>& p)
{
    // The column list is built in pieces, but both address branches give the same aliases, so
    // cabecalho and numera read them without knowing which branch ran. TIPO_FRETE becomes 1 for
    // 'C' and 2 for any other value, null included. The carrier and the customer type are outer
    // joined and may be missing, while an invoice without a matching customer or order category
    // drops out of the result.
    QStringList l{
        QStringLiteral("SELECT NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA.CODIGO_EMPRESA, NOTA_SAIDA.NOTA_SAIDA,"),
        QStringLiteral(" NOTA_SAIDA.SEQUENCIAL_PEDIDO, NOTA_SAIDA.CODIGO_FORNECEDOR, NOTA_SAIDA.ESPECIE, NOTA_SAIDA.SERIE,"),
        QStringLiteral(" NOTA_SAIDA.DATA_SAIDA, NOTA_SAIDA.DATA_EMISSAO, NOTA_SAIDA.TOTAL_PRODUTOS, NOTA_SAIDA.VALOR_TOTAL,"),
        QStringLiteral(" NOTA_SAIDA.OBSERVACOES, NOTA_SAIDA.DESCONTO, NOTA_SAIDA.FRETE, NOTA_SAIDA.DESPESAS_ACESSORIAS,"),
        QStringLiteral(" NOTA_SAIDA.OBSERVACOES_LIVROS_FISCAIS, NOTA_SAIDA.OBSERVACOES_CORPO, NOTA_SAIDA.OBSERVACOES_ADICIONAIS,"),
        QStringLiteral(" NOTA_SAIDA.QUANTIDADE_VOLUMES, NOTA_SAIDA.ESPECIE_VOLUMES, NOTA_SAIDA.MARCA, NOTA_SAIDA.SITUACAO,"),
        QStringLiteral(" NOTA_SAIDA.PRORROGACAO_VENCIMENTO, NOTA_SAIDA.DESCONTO_VALOR, NOTA_SAIDA.SEQUENCIAL_ROMANEIO,"),
        QStringLiteral(" NOTA_SAIDA.VALOR_IPI, NOTA_SAIDA.SEQUENCIAL_LANCAMENTO, NOTA_SAIDA.PESO_BRUTO, NOTA_SAIDA.PESO_LIQUIDO,"),
        QStringLiteral(" NOTA_SAIDA.PLACA_VEICULO,"),
        QStringLiteral(" CLIENTE.CODIGO_CLIENTE, CLIENTE.SEQUENCIAL_MODELO_ROTULO, CLIENTE.SEQUENCIAL_REGIAO_VENDA,"),
        QStringLiteral(" CLIENTE.NOME_FANTAZIA, CLIENTE.E_MAIL, CLIENTE.CEP_COBRANCA, CLIENTE.CIDADE_COBRANCA, CLIENTE.CAIXA_POSTAL,"),
        QStringLiteral(" CLIENTE.BAIRRO_COBRANCA, CLIENTE.UF_COBRANCA, CLIENTE.E_MAIL_COBRANCA, CLIENTE.FONE_COBRANCA,"),
        QStringLiteral(" CLIENTE.FAX_COBRANCA, CLIENTE.CAIXA_POSTAL_COBRANCA, CLIENTE.TIPO_PESSOA, CLIENTE.CGC_MATRIZ,"),
        QStringLiteral(" CLIENTE.CODIGO_CONTA_CONTABIL, CLIENTE.SUFRAMA, CLIENTE.LIMITE_CREDITO, CLIENTE.PONTO_REFERENCIA,"),
        QStringLiteral(" TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA,"),
        QStringLiteral(" DECODE(NOTA_SAIDA.TIPO_FRETE, 'C','1','2') TIPO_FRETE,"),
        QStringLiteral(" CLIENTE.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE,"),
    };
    // UF_CLIENTE from this choice is also what numera writes to the invoice's UF, so the
    // property's state is stored as well as printed.
    if (p) {
        l << QStringLiteral(" :p_endereco ENDERECO_CLIENTE, :p_bairro BAIRRO_CLIENTE, :p_inscricao INSCRICAO_ESTADUAL_CLIENTE,")
          << QStringLiteral(" :p_cidade CIDADE_CLIENTE, :p_cep CEP_CLIENTE, :p_uf UF_CLIENTE,");
        // The :p_cnpj placeholder exists only when there is a value for it. In either case a
        // customer whose UF is 'EX' gets an empty CGC.
        l << (p->cnpj.isEmpty() ? QStringLiteral(" DECODE(CLIENTE.UF,'EX','',CLIENTE.CGC) CGC_CLIENTE,")
                                : QStringLiteral(" DECODE(CLIENTE.UF,'EX','',:p_cnpj) CGC_CLIENTE,"));
    } else {
        // For UF 'EX' the registration, postal code, state and CGC come out empty, while street,
        // district and city are still printed.
        l << QStringLiteral(" CLIENTE.ENDERECO ||' '|| CLIENTE.NUMERO ENDERECO_CLIENTE, CLIENTE.BAIRRO BAIRRO_CLIENTE,")
          << QStringLiteral(" DECODE(CLIENTE.UF,'EX','',CLIENTE.INSCRICAO_ESTADUAL) INSCRICAO_ESTADUAL_CLIENTE,")
          << QStringLiteral(" CLIENTE.CIDADE CIDADE_CLIENTE, DECODE(CLIENTE.UF,'EX','',CLIENTE.CEP) CEP_CLIENTE,")
          << QStringLiteral(" DECODE(CLIENTE.UF,'EX','',CLIENTE.UF) UF_CLIENTE,")
          << QStringLiteral(" DECODE(CLIENTE.UF,'EX','',CLIENTE.CGC) CGC_CLIENTE,");
    }
    l << QStringLiteral(" DECODE(CLIENTE.UF,'EX','',CLIENTE.FONE) FONE_CLIENTE, CLIENTE.FAX FAX_CLIENTE,")
      << QStringLiteral(" CLIENTE.ENDERECO_COBRANCA ||' '|| CLIENTE.NUMERO_COBRANCA ENDERECO_COBRANCA,")
      << QStringLiteral(" TIPO_CLIENTE.DESCRICAO RAMO_ATIVIDADE,")
      << QStringLiteral(" DECODE(NOTA_SAIDA.SEQUENCIAL_TRANSPORTADORA, NULL, '', TRANSPORTADORA.RAZAO_SOCIAL) RAZAO_SOCIAL_TRANSPORTADORA,")
      << QStringLiteral(" TRANSPORTADORA.ENDERECO ||' '|| TRANSPORTADORA.NUMERO ENDERECO_TRANSPORTADORA,")
      << QStringLiteral(" TRANSPORTADORA.BAIRRO BAIRRO_TRANSPORTADORA, TRANSPORTADORA.CIDADE CIDADE_TRANSPORTADORA,")
      << QStringLiteral(" TRANSPORTADORA.CEP CEP_TRANSPORTADORA, TRANSPORTADORA.UF UF_TRANSPORTADORA,")
      << QStringLiteral(" TRANSPORTADORA.CGC CGC_TRANSPORTADORA, TRANSPORTADORA.INSCRICAO_ESTADUAL INSCRICAO_ESTADUAL_TRANSP,")
      << QStringLiteral(" TRANSPORTADORA.FONE FONE_TRANSPORTADORA, TRANSPORTADORA.FAX FAX_TRANSPORTADORA,")
      << QStringLiteral(" TALVO_VEN.CODIGO_NATUREZA(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) CODIGO_NATUREZA_OPERACAO,")
      << QStringLiteral(" TALVO_VEN.DESCRICAO_NATUREZA(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) DESCRICAO_NATUREZA_OPERACAO,")
      << QStringLiteral(" TALVO_FIS.BASE_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) BASE_ICMS,")
      << QStringLiteral(" TALVO_FIS.VALOR_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) IMPOSTO_ICMS,")
      << QStringLiteral(" TALVO_FIS.BASE_ICMS_SUBSTITUICAO(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) BASE_ICMS_SUBSTITUICAO,")
      << QStringLiteral(" TALVO_FIS.VALOR_ICMS_SUBSTITUICAO(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) IMPOSTO_ICMS_SUBSTITUICAO,")
      << QStringLiteral(" TALVO_FIS.VALOR_IPI(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) VALOR_TOTAL_IPI,")
      << QStringLiteral(" CATEGORIA_PEDIDO.DESCRICAO DESCRICAO_CATEGORIA")
      << QStringLiteral("  FROM TALVO_MAT.NOTA_SAIDA, TALVO_FIN.CLIENTE, TALVO_VEN.TRANSPORTADORA, TALVO_VEN.CATEGORIA_PEDIDO,")
      << QStringLiteral("       TALVO_FIN.TIPO_CLIENTE")
      << QStringLiteral(" WHERE TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA (+) = NOTA_SAIDA.SEQUENCIAL_TRANSPORTADORA")
      << QStringLiteral("   AND CLIENTE.CODIGO_CLIENTE = NOTA_SAIDA.CODIGO_CLIENTE")
      << QStringLiteral("   AND CATEGORIA_PEDIDO.SEQUENCIAL_CATEGORIA_PEDIDO = NOTA_SAIDA.SEQUENCIAL_CATEGORIA_PEDIDO")
      << QStringLiteral("   AND TIPO_CLIENTE.SEQUENCIAL_TIPO_CLIENTE (+) = CLIENTE.SEQUENCIAL_TIPO_CLIENTE")
      << QStringLiteral("   AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM TALVO.CLAUSULA_IN WHERE CHAVE = 0)");
    auto q = ConsultaPropria(l);
    if (p) {
        const auto liga = [&q](const char* nome, const QString& valor) {
            q->ParamByName(QString::fromLatin1(nome))->SetAsString(valor);
        };
        liga("p_endereco", p->endereco);
        liga("p_bairro", p->bairro);
        liga("p_inscricao", p->inscricao);
        liga("p_cidade", p->cidade);
        liga("p_cep", p->cep);
        liga("p_uf", p->uf);
        // Has to repeat the condition under which the placeholder was written into the statement,
        // otherwise a parameter would be bound that the text does not have.
        if (!p->cnpj.isEmpty())
            liga("p_cnpj", p->cnpj);
    }
    q->Open();
    return q;
}

// Returns the invoice's items and its ICMS-group observations as one set of rows. nota() tells
// them apart by ID_ITEM_SAIDA_PRODUTO, which is 0 on observation rows, and by OBSERVACAO, which is
// null on item rows.
std::unique_ptr<db::Query> abreItens(const QVariant& nota, bool nova)
{
    QStringList l{QStringLiteral("SELECT NULL OBSERVACAO, I.SEQUENCIAL_ITEM_NOTA_SERVICO ID_ITEM_SAIDA_PRODUTO,"),
                  QStringLiteral(" I.CODIGO_SITUACAO_TRIBUTARIA, I.CODIGO_UNIDADE_MEDIDA, I.QUANTIDADE, I.VALOR_UNITARIO,"),
                  QStringLiteral(" I.DESCRICAO NOME_PRODUTO, I.ICMS ALIQUOTA_ICMS,")};
    // The IPI columns exist in the new edition only. They must be added to both halves in the same
    // position, because UNION ALL matches columns by place and count.
    if (nova)
        l << QStringLiteral(" I.IPI ALIQUOTA_IPI, I.IPI_VALOR VALOR_IPI,");
    // DISTINCT in the second half covers the whole row, and since the other columns there are
    // constants, an observation shared by several items comes out once.
    l << QStringLiteral(" I.VALOR_TOTAL VALOR_TOTAL_PRODUTO, I.CODIGO_PRODUTO")
      << QStringLiteral("  FROM TALVO_MAT.ITEM_NOTA_SERVICO I")
      << QStringLiteral(" WHERE SEQUENCIAL_NOTA_SAIDA  = :sequencial_nota")
      << QStringLiteral(" UNION ALL ")
      << QStringLiteral("SELECT DISTINCT(ITEM_GRUPO_ICMS.OBSERVACAO) OBSERVACAO, 0 ID_ITEM_SAIDA_PRODUTO,")
      << QStringLiteral(" NULL CODIGO_SITUACAO_TRIBUTARIA, NULL CODIGO_UNIDADE_MEDIDA, 0 QUANTIDADE, 0 VALOR_UNITARIO,")
      << QStringLiteral(" NULL NOME_PRODUTO, 0 ALIQUOTA_ICMS,");
    if (nova)
        l << QStringLiteral(" 0 ALIQUOTA_IPI, 0 VALOR_IPI,");
    // The RTRIM test drops blank observations as well as null ones, since Oracle treats an empty
    // string as null.
    l << QStringLiteral(" 0 VALOR_TOTAL_PRODUTO, NULL CODIGO_PRODUTO")
      << QStringLiteral("  FROM TALVO_VEN.ITEM_GRUPO_ICMS, TALVO_VEN.GRUPO_ICMS, TALVO_MAT.ESTADO, TALVO_MAT.NOTA_SAIDA,")
      << QStringLiteral("       TALVO_MAT.ITEM_NOTA_SERVICO, TALVO_FIN.CLIENTE, TALVO_VEN.PRODUTO")
      << QStringLiteral(" WHERE ITEM_NOTA_SERVICO.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota")
      << QStringLiteral("   AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA = ITEM_NOTA_SERVICO.SEQUENCIAL_NOTA_SAIDA")
      << QStringLiteral("   AND CLIENTE.CODIGO_CLIENTE = NOTA_SAIDA.CODIGO_CLIENTE")
      << QStringLiteral("   AND ESTADO.UF = CLIENTE.UF")
      << QStringLiteral("   AND PRODUTO.CODIGO_PRODUTO = ITEM_NOTA_SERVICO.CODIGO_PRODUTO")
      << QStringLiteral("   AND GRUPO_ICMS.SEQUENCIAL_GRUPO_ICMS = PRODUTO.SEQUENCIAL_GRUPO_ICMS")
      << QStringLiteral("   AND ITEM_GRUPO_ICMS.SEQUENCIAL_GRUPO_ICMS = GRUPO_ICMS.SEQUENCIAL_GRUPO_ICMS")
      << QStringLiteral("   AND ITEM_GRUPO_ICMS.SEQUENCIAL_CATEGORIA_PEDIDO = NOTA_SAIDA.SEQUENCIAL_CATEGORIA_PEDIDO")
      << QStringLiteral("   AND ITEM_GRUPO_ICMS.DESTINO || NULL             = ESTADO.CODIGO_REGIAO_UF")
      << QStringLiteral("   AND ITEM_GRUPO_ICMS.CODIGO_SITUACAO_TRIBUTARIA = ITEM_NOTA_SERVICO.CODIGO_SITUACAO_TRIBUTARIA")
      << QStringLiteral("   AND RTRIM(ITEM_GRUPO_ICMS.OBSERVACAO) IS NOT NULL");
    auto q = ConsultaPropria(l);
    // The name stands in both halves of the union and is bound once for the two.
    q->ParamByName(QStringLiteral("sequencial_nota"))->SetValue(nota);
    q->Open();
    return q;
}

// Read from the settings at each call, with a fallback when the key is absent. The carried sheets
// and the closing sheet both print it, so they show the same code.
QString postoFiscal()
{
    return QStringLiteral("CODIGO DO POSTO FISCAL: ")
        + QSettings().value(QStringLiteral("Layouts/PostoFiscalZoltara"), QStringLiteral("0457")).toString();
}

// Walks one cursor of invoices and composes each on as many sheets as its lines need. The row and
// page counters, the running total and the number belong to the current invoice: nota() resets the
// counters and total, numera() sets the number, and the other methods rely on both having
// happened.
class NotaZoltara {
public:
    NotaZoltara(void* printer, bool nova) : rd_(componente(printer)), nova_(nova) {}

    // The invoice query opens before the print job, so a failing statement leaves no job open. An
    // empty selection still opens and closes the job.
    void imprime()
    {
        notas_ = abreNotas(abrePropriedade());
        rd_.FonteTamanhoPadrao = S17cpp;
        rd_.TamanhoQteLPP = Oito;
        rd_.TamanhoQteLinhas = 68;
        rd_.TamanhoQteColunas = kColunas;
        rd_.AlargaColunas = true;
        rd_.Abrir();
        // There is no Next in this loop: nota() moves the cursor itself, and a path through it
        // that skipped that step would print the same invoice again.
        while (!notas_->Eof())
            ImprimeDocumento(rd_, [this] { nota(); });
        notas_->Close();
        notas_.reset();
        rd_.Fechar();
    }

private:
    // Static because it runs in the constructor's initialiser list, where rd_ must already be
    // bound to a real object. The cast from void* checks no type, so the caller has to pass a
    // pointer to the TRDprint itself.
    static TRDprint& componente(void* printer)
    {
        if (!printer)
            throw std::runtime_error("A impressão da nota avulsa precisa do componente de impressão.");
        return *static_cast<TRDprint*>(printer);
    }

    // This and the two readers below take the cursor's current row, so they are valid for an
    // invoice only until nota() calls Next.
    QString texto(const char* campo) const { return notas_->FieldByName(QString::fromLatin1(campo))->AsString(); }
    double valor(const char* campo) const { return notas_->FieldByName(QString::fromLatin1(campo))->AsFloat(); }
    // Keeps the variant, so keys are bound again without a detour through text or floating point.
    QVariant bruto(const char* campo) const { return notas_->FieldByName(QString::fromLatin1(campo))->Value(); }
    static QString p(const QString& t, int largura) { return frame::PreencheEsquerda(t, largura); }

    // Only the last six digits fit the form: 1234567 prints as 234567, while 42 prints as 42
    // without leading zeros.
    QString textoNumero() const
    {
        const QString t = QString::number(qint64(numero_));
        return t.size() > 6 ? t.right(6) : t;
    }

    // With the form controlled the number is drawn, stored and committed before a single
    // cell of the invoice prints; otherwise the invoice keeps its stored number.
    void numera()
    {
        // A missing setting counts as an uncontrolled form.
        const QVariant controla = frame::ValorConfiguracao(QStringLiteral("controla_formulario"));
        // 'I' is the state the block below stores, so an invoice that already went through here is
        // reprinted with its stored number and draws no new one.
        if (controla.isNull() || controla.toDouble() != 1 || texto("SITUACAO") == u"I") {
            numero_ = valor("NOTA_SAIDA");
            return;
        }
        db::Database& banco = frame::Data_Base();
        try {
            NumeroAvulsa sorteio(banco);
            // The adjusted value is the one kept, so the block below, the header and the
            // installment line all use the same number.
            numero_ = PulaSeisZeros(sorteio.proximo(bruto("CODIGO_EMPRESA")));
            // One block updates the invoice, its receivable titles and the company's sequence, so
            // they stand or fall together in the transaction. A title keeps its text from the dash
            // on: 1200-2 with the new number 1534 becomes 1534-2.
            auto bloco = ConsultaPropria({
                QStringLiteral("BEGIN"),
                QStringLiteral(" UPDATE TALVO_MAT.NOTA_SAIDA  "),
                QStringLiteral("SET SITUACAO = 'I', "),
                QStringLiteral("UF = :UF, "),
                QStringLiteral("NOTA_SAIDA = :nota "),
                QStringLiteral("WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida; "),
                QStringLiteral("UPDATE TALVO_FIN.TITULO_RECEBER T"),
                QStringLiteral("SET T.NUMERO_TITULO = TO_CHAR(:nota)||SUBSTR(T.NUMERO_TITULO,TALVO.POS(T.NUMERO_TITULO,'-'),LENGTH(T.NUMERO_TITULO))"),
                QStringLiteral("WHERE T.SEQUENCIAL_TITULO_RECEBER IN (SELECT R.SEQUENCIAL_TITULO_RECEBER"),
                QStringLiteral("  FROM TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER R WHERE R.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida);"),
                QStringLiteral(" UPDATE TALVO_MAT.NOTA_SAIDA_SEQUENCIA "),
                QStringLiteral("SET SEQUENCIA_NOTA = :nota "),
                QStringLiteral("WHERE CODIGO_EMPRESA = :empresa; "),
                QStringLiteral(" END; "),
            });
            // This is the state chosen in abreNotas: the property's when there is one, otherwise
            // the customer's, and empty for 'EX'.
            bloco->ParamByName(QStringLiteral("UF"))->SetAsString(texto("UF_CLIENTE"));
            bloco->ParamByName(QStringLiteral("nota"))->SetAsFloat(numero_);
            bloco->ParamByName(QStringLiteral("empresa"))->SetValue(bruto("CODIGO_EMPRESA"));
            bloco->ParamByName(QStringLiteral("sequencial_nota_saida"))->SetValue(bruto("SEQUENCIAL_NOTA_SAIDA"));
            bloco->ExecSQL();
            // From here on the number is spent. If printing fails later, the next run finds 'I'
            // and prints with this same number.
            if (banco.InTransaction())
                banco.Commit();
        } catch (...) {
            // The exception goes on after the rollback, so nota() stops before it prints a header
            // with a number that was not stored.
            if (banco.InTransaction())
                banco.Rollback();
            throw;
        }
    }

    // Composes one invoice: reset, number, line estimate, header, rows, closing cells, then the
    // step to the next invoice. The number must come before the header, which prints it, and the
    // estimate before the first row, because quebraPagina needs it to decide whether a full page
    // is also the last.
    void nota()
    {
        linha_ = 19;
        linhasPagina_ = 0;
        estimativa_ = 0;
        total_ = 0;
        transportar_ = false;
        folga_ = 0;
        numera();
        auto itens = abreItens(bruto("SEQUENCIAL_NOTA_SAIDA"), nova_);
        const auto campo = [&itens](const char* nome) { return itens->FieldByName(QString::fromLatin1(nome)); };
        // A first pass that counts the text lines: two for an observation over 55 characters, one
        // for any other row. Further description lines are not known yet, and item() adds them as
        // it meets them.
        for (; !itens->Eof(); itens->Next())
            estimativa_ += !campo("OBSERVACAO")->IsNull() && campo("OBSERVACAO")->AsString().size() > 55 ? 2 : 1;
        cabecalho(false);
        // First rewinds the cursor that the counting pass ran to its end.
        for (itens->First(); !itens->Eof(); itens->Next()) {
            ++linhasPagina_;
            if (campo("ID_ITEM_SAIDA_PRODUTO")->AsFloat() != 0)
                item(*itens);
            // linha_ and linhasPagina_ move in step in each case: one row for an item, two for a
            // short observation and three for a long one, as an observation starts one row further
            // down.
            if (campo("OBSERVACAO")->IsNull()) {
                ++linha_;
            } else {
                ++linha_;
                const QString obs = campo("OBSERVACAO")->AsString();
                if (obs.size() > 55) {
                    ++linhasPagina_;
                    // The check comes before the print because it may open a new sheet and change
                    // linha_.
                    quebraPagina();
                    rd_.ImpF(linha_, 24, obs.left(55), comp17);
                    ++linha_;
                    ++linhasPagina_;
                    quebraPagina();
                    // Takes up to 100 characters, so text beyond the 155th is not printed.
                    rd_.ImpF(linha_, 24, obs.mid(55, 100), comp17);
                } else {
                    ++linhasPagina_;
                    quebraPagina();
                    rd_.ImpF(linha_, 24, obs, comp17);
                }
                ++linha_;
            }
            quebraPagina();
        }
        // Only the last sheet gets real totals. It has to run before Next, since it reads the
        // invoice's row.
        fechamento();
        notas_->Next();
        // The page feed depends on a further invoice, so the job does not end with a blank sheet.
        if (!notas_->Eof())
            rd_.Novapagina();
    }

    // Repeated at the top of each sheet. A continued sheet leaves out the installment and puts a
    // dash in the postal code, so 12345678 shows as 12345-678.
    void cabecalho(bool continuacao)
    {
        rd_.Imp(3, 130, textoNumero());
        rd_.Imp(3, 104, QStringLiteral("X"));
        rd_.Imp(8, 24, texto("DESCRICAO_NATUREZA_OPERACAO").left(25));
        rd_.Imp(8, 50, texto("CODIGO_NATUREZA_OPERACAO"));
        rd_.Imp(11, 24, texto("CODIGO_CLIENTE") + QStringLiteral("- ") + texto("RAZAO_SOCIAL_CLIENTE"));
        rd_.Imp(11, 101, texto("CGC_CLIENTE"));
        rd_.Imp(11, 126, texto("DATA_EMISSAO"));
        rd_.Imp(13, 24, texto("ENDERECO_CLIENTE"));
        rd_.Imp(13, 81, texto("BAIRRO_CLIENTE"));
        const QString cep = texto("CEP_CLIENTE");
        rd_.Imp(13, 109, continuacao ? cep.left(5) + u'-' + cep.mid(5, 3) : cep);
        // One text fills two cells: the first ten characters are the date and the remainder the
        // time. With no time part the cell on row 15 stays empty.
        const QString saida = texto("DATA_SAIDA");
        rd_.Imp(13, 126, saida.left(10));
        rd_.Imp(15, 24, texto("CIDADE_CLIENTE"));
        rd_.Imp(15, 75, texto("FONE_CLIENTE"));
        rd_.Imp(15, 92, texto("UF_CLIENTE"));
        rd_.Imp(15, 102, texto("INSCRICAO_ESTADUAL_CLIENTE"));
        rd_.Imp(15, 126, saida.mid(10, 20));
        if (!continuacao)
            parcela();
    }

    // The first installment only.
    void parcela()
    {
        // Ordered by due date, so the first row read is the earliest installment. It runs after
        // numera(), which has by then renumbered the titles.
        auto q = ConsultaPropria({QStringLiteral(" SELECT  T.SEQUENCIAL_TITULO_RECEBER,  T.NUMERO_TITULO,   T.DATA_VENCIMENTO,  T.VALOR,   R.SEQUENCIAL_NOTA_SAIDA"),
                                  QStringLiteral("   FROM TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER R, TALVO_FIN.TITULO_RECEBER T"),
                                  QStringLiteral("  WHERE R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER"),
                                  QStringLiteral("    AND R.SEQUENCIAL_NOTA_SAIDA      = :SEQUENCIAL_NOTA_SAIDA "),
                                  QStringLiteral(" ORDER BY T.DATA_VENCIMENTO  ")});
        q->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))->SetValue(bruto("SEQUENCIAL_NOTA_SAIDA"));
        q->Open();
        // An invoice without titles leaves row 16 blank.
        if (q->Eof())
            return;
        const QString titulo = q->FieldByName(QStringLiteral("NUMERO_TITULO"))->AsString();
        const qsizetype traco = titulo.indexOf(u'-');
        // Prints the invoice number in full, not cut to six digits, followed by what comes after
        // the title's dash. A title without a dash is appended whole.
        rd_.Imp(16, 45,
                QStringLiteral("Titulo : ") + QString::number(qint64(numero_)) + u'-' + (traco < 0 ? titulo : titulo.mid(traco + 1))
                    + QStringLiteral("  VENC : ") + q->FieldByName(QStringLiteral("DATA_VENCIMENTO"))->AsString()
                    + QStringLiteral(" Valor : ") + q->FieldByName(QStringLiteral("VALOR"))->AsString());
    }

    // Prints one item from linha_ down and leaves linha_ on the last row it used; nota() then
    // steps to the next one.
    void item(const db::Query& itens)
    {
        const auto campo = [&itens](const char* nome) { return itens.FieldByName(QString::fromLatin1(nome)); };
        // The masks for a null rate have no obligatory digit, so null prints without a figure,
        // while a stored zero prints 0%.
        const auto taxa = [&campo](const char* nome, const char* mascaraNula) {
            return campo(nome)->IsNull() ? format::FormatFloat(QString::fromLatin1(mascaraNula), 0)
                                         : format::FormatFloat(QStringLiteral("0%"), campo(nome)->AsFloat());
        };
        const QString quantidade = p(format::FormatFloat(QStringLiteral(",0.00"), campo("QUANTIDADE")->AsFloat()), 10);
        const QString unitario = p(format::FormatFloat(QStringLiteral("#,##0.00####"), campo("VALOR_UNITARIO")->AsFloat()), 12);
        const QString total = p(format::FormatFloat(kValor, campo("VALOR_TOTAL_PRODUTO")->AsFloat()), 11);
        rd_.Imp(linha_, 24, p(campo("CODIGO_PRODUTO")->AsString(), 7));
        // The new edition sets its columns further left to make room for the IPI rate and value.
        // Those two fields may be read in that branch only, as the older query does not select
        // them.
        if (!nova_) {
            rd_.Imp(linha_, 89, campo("CODIGO_SITUACAO_TRIBUTARIA")->AsString());
            rd_.Imp(linha_, 93, campo("CODIGO_UNIDADE_MEDIDA")->AsString());
            rd_.Imp(linha_, 95, quantidade);
            rd_.Imp(linha_, 105, unitario);
            rd_.Imp(linha_, 120, total);
            rd_.Imp(linha_, 133, p(taxa("ALIQUOTA_ICMS", "###%"), 5));
        } else {
            rd_.Imp(linha_, 80, campo("CODIGO_SITUACAO_TRIBUTARIA")->AsString());
            rd_.Imp(linha_, 88, campo("CODIGO_UNIDADE_MEDIDA")->AsString());
            rd_.Imp(linha_, 88, quantidade);
            rd_.Imp(linha_, 96, unitario);
            rd_.Imp(linha_, 111, total);
            rd_.Imp(linha_, 123, p(taxa("ALIQUOTA_ICMS", "##%"), 3));
            rd_.Imp(linha_, 127, p(taxa("ALIQUOTA_IPI", "##%"), 3));
            rd_.Imp(linha_, 129, p(format::FormatFloat(QStringLiteral("###,##0.00"), campo("VALOR_IPI")->AsFloat()), 9));
        }
        // Added before the description wraps, because a break in the middle of it prints total_ as
        // the carried amount and this item's value already stands on the sheet being closed.
        total_ += campo("VALOR_TOTAL_PRODUTO")->AsFloat();
        const QString descricao = frame::JuntaLinhas(frame::RemoveAcentos(campo("NOME_PRODUTO")->AsString()));
        rd_.Imp(linha_, 33, descricao.left(40));
        // At most five pieces of 40 print, 200 characters in all. A text of 95 passes the test for
        // 40 and 80 but not for 120, so it takes three rows. Each extra row also raises the
        // estimate, which can push an invoice over the one-page limit.
        for (int i = 1; i < 5 && descricao.size() > 40 * i; ++i) {
            ++linha_;
            ++linhasPagina_;
            ++estimativa_;
            quebraPagina();
            rd_.Imp(linha_, 33, descricao.mid(40 * i, 40));
        }
    }

    // A full page is closed with the carried total and the next one always opens: printing
    // the carry lines on the same rows once the foreseen pages ran out overprinted the form.
    void quebraPagina()
    {
        // Both tests are needed: an invoice of exactly 14 lines fills the page but stays on it.
        // With 15 one-line items the break comes after the 14th, when linha_ is 33, and the carry
        // line goes on row 34. The estimate is not lowered at a break, so later full sheets break
        // too.
        if (linhasPagina_ >= kLinhasFolha - folga_ && estimativa_ > kLinhasFolha) {
            transportar_ = true;
            ++linha_;
            rd_.Imp(linha_, 32, QStringLiteral("A TRANSPORTAR....    ") + format::FormatFloat(QStringLiteral("##,###,##0.00"), total_));
            asteriscos();
            rd_.Imp(50, 64, QStringLiteral("DIVERSAS"));
            rd_.Imp(53, 78, postoFiscal());
            rd_.Imp(64, 124, textoNumero());
            rd_.Novapagina();
            cabecalho(true);
            // Row 18 is one above the first item row and takes the brought-forward line, after
            // which the items start on row 19 again.
            linha_ = 18;
            linhasPagina_ = 0;
        }
        // Runs in the same call as the break above, before the caller prints its next row. The
        // line it writes is not counted in linhasPagina_; folga_ makes up for that, so the
        // following sheets break at 13 counted lines.
        if (transportar_ && total_ != 0) {
            rd_.Imp(linha_, 32, QStringLiteral("DE TRANSPORTE .....  ") + format::FormatFloat(kValor, total_));
            folga_ = 1;
            transportar_ = false;
            ++linha_;
        }
    }

    // Fills the totals and carrier rows, 41 to 50, of a sheet that carries on. On the last sheet
    // fechamento writes the real values on those rows instead.
    void asteriscos()
    {
        const QString seis = QStringLiteral("******");
        for (int coluna : {24, 52, 72, 94, 115})
            rd_.Imp(41, coluna, seis);
        for (int coluna : {24, 52, 94, 115})
            rd_.Imp(43, coluna, seis);
        rd_.Imp(46, 24, QString(16, u'*'));
        rd_.Imp(46, 95, QStringLiteral("***"));
        rd_.Imp(46, 114, QString(8, u'*'));
        rd_.Imp(48, 24, QString(16, u'*'));
        rd_.Imp(48, 81, QString(7, u'*'));
        rd_.Imp(48, 114, QString(9, u'*'));
        rd_.Imp(50, 30, QStringLiteral("***"));
        rd_.Imp(50, 46, QStringLiteral("*****"));
        rd_.Imp(50, 83, QString(7, u'*'));
        rd_.Imp(50, 102, QString(7, u'*'));
        rd_.Imp(50, 119, QString(7, u'*'));
    }

    void fechamento()
    {
        const QString obs = frame::JuntaLinhas(texto("OBSERVACOES_CORPO"));
        // Four slices of 80 cover 320 characters, and anything longer is not printed. Past the end
        // of a shorter text mid gives an empty string, so no length check is needed.
        for (int i = 0; i < 4; ++i)
            rd_.Imp(35 + i, 33, obs.mid(80 * i, 80));
        const auto montante = [this](const char* campo, int largura) { return p(format::FormatFloat(kValor, valor(campo)), largura); };
        rd_.Imp(41, 24, montante("BASE_ICMS", 15));
        rd_.Imp(41, 41, montante("IMPOSTO_ICMS", 15));
        rd_.Imp(41, 72, montante("BASE_ICMS_SUBSTITUICAO", 15));
        rd_.Imp(41, 102, montante("IMPOSTO_ICMS_SUBSTITUICAO", 15));
        rd_.Imp(41, 105, montante("TOTAL_PRODUTOS", 21));
        rd_.Imp(43, 24, montante("FRETE", 15));
        rd_.Imp(43, 52, QStringLiteral("0,00"));
        // Takes the amount stored on the invoice, not the VALOR_TOTAL_IPI that the query computes
        // beside it.
        rd_.Imp(43, 94, montante("VALOR_IPI", 12));
        rd_.Imp(43, 105, montante("VALOR_TOTAL", 21));
        rd_.Imp(46, 24, texto("RAZAO_SOCIAL_TRANSPORTADORA"));
        rd_.Imp(46, 91, texto("TIPO_FRETE"));
        rd_.Imp(46, 95, texto("PLACA_VEICULO"));
        rd_.Imp(46, 109, texto("UF_TRANSPORTADORA"));
        rd_.Imp(46, 114, texto("CGC_TRANSPORTADORA"));
        rd_.Imp(48, 24, texto("ENDERECO_TRANSPORTADORA"));
        rd_.Imp(48, 81, texto("CIDADE_TRANSPORTADORA"));
        rd_.Imp(48, 114, texto("INSCRICAO_ESTADUAL_TRANSP"));
        rd_.Imp(50, 30, texto("QUANTIDADE_VOLUMES"));
        rd_.Imp(50, 46, texto("ESPECIE_VOLUMES"));
        rd_.Imp(50, 64, QStringLiteral("DIVERSAS"));
        const QString peso = QStringLiteral("#,##0.000");
        rd_.Imp(50, 102, p(format::FormatFloat(peso, valor("PESO_BRUTO")), 9));
        rd_.Imp(50, 119, p(format::FormatFloat(peso, valor("PESO_LIQUIDO")), 9));
        // The same two cells are written in quebraPagina for carried sheets, so a move here has to
        // be made there as well.
        rd_.Imp(53, 78, postoFiscal());
        rd_.Imp(64, 124, textoNumero());
    }

    // Borrowed, not owned: the component must outlive this object.
    TRDprint& rd_;
    const bool nova_;
    std::unique_ptr<db::Query> notas_;
    // Held as double because it is read and bound that way; it is turned into a whole number only
    // for printing.
    double numero_ = 0;
    // linha_ is the form row for the next print, linhasPagina_ the lines counted since the sheet
    // began, estimativa_ the lines of the whole invoice, and folga_ the line held back on
    // continued sheets.
    int linha_ = 0, linhasPagina_ = 0, estimativa_ = 0, folga_ = 0;
    // Not cleared at a page break, so each carried amount covers all items printed so far.
    double total_ = 0;
    // Set when a sheet is closed and cleared once the brought-forward line is printed.
    bool transportar_ = false;
};

} // namespace

// The temporary lives until imprime returns, so the cursor is released on an exception too. The
// flag picks the item query and columns without IPI.
void ImprimeNotaAvulsaZoltara(void*, void* printer)
{
    NotaZoltara(printer, false).imprime();
}

void ImprimeNotaAvulsaZoltaraNovo(void*, void* printer)
{
    NotaZoltara(printer, true).imprime();
}

} // namespace talvo::layouts
