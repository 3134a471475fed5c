/*
 * Prints service invoices from queries that belong to the calling window and marks each one in the
 * database once it is drawn. imprime() sets up the job and reopens the selection, then calls
 * nota() until the query ends. nota() draws items, observations and the tax line, while
 * cabecalho() doubles as the page-break test. The two share linha_, the current row, and
 * continuacao_, which tells a continuation page from an invoice's first one.
 */
#include "layouts/standalone/U_ImpressaoNotaSaidaAvulsaServicoCalvesa.h"

#include "layouts/common/LayoutKit.h"

#include "frame/U_DataModule_Library.h"
#include "frame/U_Rotinas.h"
#include "frame/U_Utilitarios.h"
#include "platform/db/Query.h"
#include "platform/format/Numbers.h"
#include "platform/ui/Guard.h"

#include <QObject>

#include <stdexcept>

namespace talvo::layouts {

using namespace textprint;

namespace {

const QString kValor = QStringLiteral("###,###,##0.00");

// Finds a query by object name among the window's direct children only. The window keeps
// ownership, and a missing query throws from the constructor, before the print job is opened.
db::Query& consultaDaJanela(QObject& janela, const char* nome)
{
    if (auto* q = janela.findChild<db::Query*>(QString::fromLatin1(nome), Qt::FindDirectChildrenOnly))
        return *q;
    throw std::runtime_error(
        QStringLiteral("%1 não possui o componente %2.").arg(janela.objectName(), QString::fromLatin1(nome)).toStdString());
}

class NotaServicoCalvesa {
public:
    NotaServicoCalvesa(QObject& janela, TRDprint& rd)
        : rd_(rd)
        , notas_(consultaDaJanela(janela, "Q_NotaSaida"))
        , itens_(consultaDaJanela(janela, "Q_Itens"))
        , tributacao_(consultaDaJanela(janela, "Q_Tributacao"))
    {
    }

    void imprime()
    {
        // The page settings go in before Abrir() opens the job.
        rd_.TamanhoQteLinhas = 64;
        rd_.TamanhoQteColunas = 165;
        rd_.TamanhoQteLPP = Oito;
        rd_.FonteTamanhoPadrao = S20cpp;
        rd_.UsaGerenciadorImpr = true;
        rd_.Abrir(true);
        // A cancelled set-up ends the run: nothing printed, no document marked.
        if (!rd_.Setup())
            ui::Abort();
        // Closing and opening runs the query again, so printing starts at the first invoice of
        // fresh data, wherever the window's cursor stood.
        ImprimeDocumento(rd_, [this] {
            notas_.Close();
            notas_.Open();
            notas_.First();
        });
        // The loop has no Next() of its own: nota() moves the cursor, and without that the loop
        // would not end.
        while (!notas_.Eof())
            ImprimeDocumento(rd_, [this] { nota(); });
        notas_.Close();
        rd_.Fechar();
    }

private:
    QString texto(const char* campo) const { return notas_.FieldByName(QString::fromLatin1(campo))->AsString(); }
    QVariant bruto(const char* campo) const { return notas_.FieldByName(QString::fromLatin1(campo))->Value(); }
    QString item(const char* campo) const { return itens_.FieldByName(QString::fromLatin1(campo))->AsString(); }
    double itemValor(const char* campo) const { return itens_.FieldByName(QString::fromLatin1(campo))->AsFloat(); }

    void nota()
    {
        continuacao_ = false;
        // Any row past 45 makes cabecalho() draw; with continuacao_ still false it does so without
        // asking for a new page.
        linha_ = 55;
        cabecalho();
        continuacao_ = true;
        itens_.Close();
        itens_.ParamByName(QStringLiteral("sequencial_nota_saida"))->SetValue(bruto("sequencial_nota_saida"));
        itens_.Open();
        linha_ = 22;
        for (itens_.First(); !itens_.Eof(); itens_.Next()) {
            const QString descricao = frame::JuntaLinhas(frame::RemoveAcentos(item("DESCRICAO")));
            rd_.Imp(linha_, 1, frame::PreencheEsquerda(item("CODIGO_PRODUTO"), 7));
            if (itemValor("QUANTIDADE") != 0)
                rd_.Imp(linha_, 20, Mascara(QStringLiteral("00#.###"), itemValor("QUANTIDADE"), 7));
            rd_.Imp(linha_, 31, frame::PreencheDireita(descricao.left(84), 84));
            // A description takes at most four rows of 84 characters: one of 200 gives 84, 84 and
            // 32. Each extra row passes through cabecalho(), so a long description can run on to
            // the next page.
            for (int pedaco = 1; pedaco < 4 && descricao.size() > 84 * pedaco; ++pedaco) {
                ++linha_;
                cabecalho();
                rd_.Imp(linha_, 31, descricao.mid(84 * pedaco, 84));
            }
            // linha_ now stands on the last description row, so the values print there and not
            // beside the product code.
            rd_.Imp(linha_, 124, Mascara(kValor, itemValor("VALOR_UNITARIO"), 10));
            rd_.Imp(linha_, 150, Mascara(kValor, itemValor("VALOR_TOTAL"), 10));
            ++linha_;
            cabecalho();
        }
        itens_.Close();
        // cabecalho() leaves linha_ between 22 and 45, so the observations start at row 47 however
        // few items there are.
        linha_ = std::max(linha_, 47);
        if (!notas_.FieldByName(QStringLiteral("OBSERVACOES_CORPO"))->IsNull()) {
            const QString observacao = texto("OBSERVACOES_CORPO");
            for (int pedaco = 0; pedaco < 3; ++pedaco) {
                QString parte = observacao.mid(140 * pedaco, 140);
                // An empty piece uses up no row.
                if (parte.isEmpty())
                    continue;
                if (pedaco == 0)
                    parte = frame::PreencheDireita(parte, 140);
                ImprimeQuebrandoLinhas(rd_, parte, linha_, 2);
                ++linha_;
            }
        }
        // The tax and total line sits on row 54, or lower if the observations ran past it.
        linha_ = std::max(linha_, 54);
        tributacao_.Close();
        tributacao_.ParamByName(QStringLiteral("sequencial_nota_saida"))->SetValue(bruto("sequencial_nota_saida"));
        tributacao_.Open();
        // Without a taxation record the amounts read as zero, so the line is still printed.
        const auto tributo = [this](const char* campo) {
            return tributacao_.IsEmpty() ? 0.0 : tributacao_.FieldByName(QString::fromLatin1(campo))->AsFloat();
        };
        rd_.Imp(linha_, 30, Mascara(kValor, tributo("BASE_CALCULO"), 7));
        rd_.Imp(linha_, 48, Mascara(QStringLiteral("00#.###"), tributo("ALIQUOTA"), 7));
        rd_.Imp(linha_, 79, Mascara(kValor, tributo("IMPOSTO_DEBITADO"), 10));
        tributacao_.Close();
        rd_.Imp(linha_, 150, Mascara(kValor, notas_.FieldByName(QStringLiteral("VALOR_TOTAL"))->AsFloat(), 10));
        // Must come before Next(): the update takes its key from the current record of notas_.
        autorizaDocumento();
        notas_.Next();
        // Asked after Next(), so the last invoice is not followed by a blank page.
        if (!notas_.Eof())
            rd_.Novapagina();
        continuacao_ = false;
    }

    void autorizaDocumento()
    {
        db::Query q;
        q.SetDatabase(&frame::Data_Base());
        // The subquery goes from the outgoing invoice's key to its id_nota_fiscal, because the
        // situation is kept in another table.
        q.SQL().setLines({QStringLiteral(" UPDATE talvo_nfe.nota_fiscal t"), QStringLiteral("    SET t.situacao = 'A' "),
                          QStringLiteral("  WHERE t.id_nota_fiscal in (  SELECT s.id_nota_fiscal "),
                          QStringLiteral("                                 FROM talvo_mat.nota_saida s  "),
                          QStringLiteral("                                WHERE s.sequencial_nota_saida = :sequencial_nota_saida ) ")});
        q.ParamByName(QStringLiteral("sequencial_nota_saida"))->SetValue(bruto("sequencial_nota_saida"));
        q.ExecSQL();
    }

    // The page header, and a continuation page once the items pass row 45.
    void cabecalho()
    {
        // Called after every row advance, this does nothing until linha_ reaches 46; a page
        // therefore holds body rows 22 to 45, 24 in all.
        if (linha_ <= 45)
            return;
        if (!notas_.Eof() && continuacao_)
            rd_.Novapagina();
        rd_.Imp(13, 2, frame::PreencheDireita(texto("DESCRICAO_NATUREZA_OPERACAO"), 30));
        rd_.Imp(13, 42, texto("CODIGO_NATUREZA_OPERACAO"));
        rd_.Imp(13, 60, notas_.FieldByName(QStringLiteral("DATA_EMISSAO"))->AsDateTime().toString(QStringLiteral("dd/MM/yyyy")));
        rd_.ImpF(13, 140, texto("NOTA_SAIDA"), comp17);
        rd_.Imp(16, 13, texto("NOME_CLIENTE"));
        rd_.Imp(17, 13, texto("ENDERECO_CLIENTE"));
        rd_.Imp(17, 100, texto("CIDADE_CLIENTE"));
        rd_.Imp(17, 150, texto("UF_CLIENTE"));
        rd_.Imp(18, 13, DocumentoCliente(texto("tipo_pessoa"), texto("CNPJ_CLIENTE")));
        rd_.Imp(18, 75, texto("INSCRICAO_ESTADUAL_CLIENTE"));
        // The body restarts here, which also keeps the test above quiet until the page is full.
        linha_ = 22;
    }

    TRDprint& rd_;
    db::Query& notas_;
    db::Query& itens_;
    db::Query& tributacao_;
    int linha_ = 22;
    bool continuacao_ = false;
};

} // namespace

void ImprimeNotaSaidaAvulsaServicoCalvesa(void* owner, void* printer)
{
    // Checked before the casts, since both pointers are dereferenced. A void* carries no type, so
    // the caller must have converted it from exactly QObject* and TRDprint*.
    if (!owner || !printer)
        throw std::runtime_error("A impressão da nota de serviço precisa da janela e do componente de impressão.");
    NotaServicoCalvesa(*static_cast<QObject*>(owner), *static_cast<TRDprint*>(printer)).imprime();
}

} // namespace talvo::layouts
