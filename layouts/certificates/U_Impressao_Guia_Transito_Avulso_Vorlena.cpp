/*
 * Prints a transit guide page by page from the window's report query. The query is first re-sorted
 * by product; then one pass over its rows writes the items, while a running row counter decides
 * when the observation block and the footer are due. Page totals build up as items are printed and
 * go back to zero only after the footer has used them. The footer mixes names taken from the first
 * row with fields of the current row and values typed in the window.
 */
#include "layouts/certificates/U_Impressao_Guia_Transito_Avulso_Vorlena.h"

#include "layouts/certificates/RotinasCertificado.h"

#include "frame/U_DataModule_Library.h"
#include "frame/U_Utilitarios.h"
#include "platform/db/Query.h"
#include "platform/format/Numbers.h"
#include "platform/textprint/TRDprint.h"

namespace talvo::layouts::certificates {

using namespace talvo::textprint;

// An ORDER BY already inside the text is left in place, and the outer one decides the row order.
// The line breaks of the text have to survive the wrapping: the window's query starts with a "--"
// comment, which would otherwise swallow the statement.
void OrdenaRelatorioPorProduto(db::Query& relatorio)
{
    relatorio.Close();
    // A new text re-reads the parameters: the invoice is kept and bound again.
    const QVariant nota = relatorio.ParamByName(QStringLiteral("NOTA_SAIDA"))->Value();
    relatorio.SQL().SetText(QStringLiteral("SELECT * FROM ( ") + relatorio.SQL().Text()
                            + QStringLiteral(" ) ORDER BY PRODUTO"));
    relatorio.ParamByName(QStringLiteral("NOTA_SAIDA"))->SetValue(nota);
    relatorio.Open();
}

namespace {

// Rows 12 to 26 hold the items and the block: 12 + 15 = 27 is the first row of the footer, so
// these two values and the rows in imprimeRodape() must move together.
constexpr int kPrimeiraLinha = 12;
constexpr int kLinhasPagina = 15;
constexpr int kLargura = 126;

// Gives an empty string when company 3 has no row; the sender then prints blank.
QString razaoSocialEmpresa3()
{
    db::Query q;
    q.SetDatabase(&frame::Data_Base());
    q.SQL().setLines({QStringLiteral("Select Razao_Social"), QStringLiteral("  from talvo_fis.empresa"),
                      QStringLiteral(" where codigo_empresa = 3")});
    q.Open();
    return q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("RAZAO_SOCIAL"))->AsString();
}

class Guia {
public:
    explicit Guia(plugin::PrintForm& forma) : forma_(forma), q_(relatorio(forma)), rd_(impressora(forma)) {}

    void imprime()
    {
        const bool semObservacao = memo().isEmpty();
        QString O = bloco();
        // Rounds up to whole lines of 126. A memo of 100 characters makes 126 + 4 + 100 = 230, so
        // N = (230 + 125) / 126 = 2: the asterisk line and one line of text.
        const int N = semObservacao ? 0 : int((O.size() + kLargura - 1) / kLargura);
        OrdenaRelatorioPorProduto(q_);
        q_.First();
        consignatario_ = campo("CONSIGNATARIO");
        remetente_ = campo("REMETENTE");
        embarcador_ = campo("EMBARCADOR");
        if (remetente_ == QLatin1String("CORVELINA")) {
            remetente_ = razaoSocialEmpresa3();
            embarcador_ = QStringLiteral("FRIGORIFICO VORLENA LTDA");
        }
        linha_ = kPrimeiraLinha;
        while (!q_.Eof()) {
            // Tested before the item, not after it, so a page filled by the last item is not
            // followed by an empty one. The footer must come before the reset, since it prints the
            // totals.
            if (usadas() == kLinhasPagina) {
                imprimeRodape();
                linha_ = kPrimeiraLinha;
                rd_.Novapagina();
                pesoPagina_ = quantidadePagina_ = 0;
            }
            imprimeItem();
            // With N = 2 the block starts once 13 items are down, takes rows 25 and 26 and brings
            // the count to 15, so the next item opens a new page. O is rebuilt because
            // linhaBloco() has used it up.
            if (N > 0 && usadas() == kLinhasPagina - N) {
                while (O.size() > 1)
                    linhaBloco(O);
                O = bloco();
            }
            q_.Next();
            VerificaDiversos(forma_);
        }
        // If row 12 is still the next one here, the query had no rows; neither the asterisks nor
        // the block is printed then, only the footer.
        if (semObservacao && usadas() < kLinhasPagina && linha_ != kPrimeiraLinha) {
            rd_.ImpF(linha_, 5, frame::ReplicaCaractere(u'*', kLargura), comp17);
            ++linha_;
        }
        if (usadas() < kLinhasPagina && linha_ != kPrimeiraLinha)
            while (!semObservacao && usadas() < kLinhasPagina)
                linhaBloco(O);
        imprimeRodape();
    }

private:
    QString campo(const char* nome) const { return q_.FieldByName(QString::fromLatin1(nome))->AsString(); }
    QString edit(const char* nome) const { return textoCampo(forma_, QString::fromLatin1(nome)); }
    QString memo() const { return edit("Memo1").trimmed(); }
    QString bloco() const { return frame::ReplicaTexto(QStringLiteral("*"), kLargura) + QStringLiteral("Obs:") + memo(); }
    int usadas() const { return linha_ - kPrimeiraLinha; }

    // The block's next line, filled up with "X"; once the block is used up, lines of "X".
    void linhaBloco(QString& O)
    {
        if (O.size() < kLargura)
            O += frame::ReplicaTexto(QStringLiteral("X"), kLargura - int(O.size()));
        rd_.ImpF(linha_, 5, RemoveChar(O.left(kLargura).trimmed()), comp17);
        O.remove(0, kLargura);
        ++linha_;
    }

    void imprimeItem()
    {
        const double peso = q_.FieldByName(QStringLiteral("PESO"))->AsFloat();
        const double quantidade = q_.FieldByName(QStringLiteral("QUANTIDADE"))->AsFloat();
        rd_.ImpF(linha_, 5, campo("DESCRICAO"), comp17);
        rd_.ImpF(linha_, 76, pesoFormatado(peso), comp17);
        rd_.ImpF(linha_, 96, quantidade9(quantidade), comp17);
        rd_.ImpF(linha_, 115, campo("NATUREZA_VOLUME"), comp17);
        quantidadePagina_ += quantidade;
        pesoPagina_ += peso;
        ++linha_;
    }

    static QString quantidade9(double q)
    {
        return frame::PreencheEsquerda(format::FormatFloat(QStringLiteral(",0.00"), q), 9);
    }

    void imprimeRodape()
    {
        const QString sif = campo("SIF");
        rd_.ImpF(27, 18, campo("NOTAS"), comp17);
        rd_.ImpF(27, 58, edit("edSerie"), comp17);
        rd_.ImpF(27, 76, pesoFormatado(pesoPagina_), comp17);
        rd_.ImpF(27, 96, quantidade9(quantidadePagina_), comp17);
        rd_.ImpF(27, 122, edit("edGrau1") + u' ' + edit("edGrau2"), comp17);
        rd_.ImpF(29, 28, campo("PONTO_EMBARQUE"), comp17);
        rd_.ImpF(29, 84, remetente_, comp17);
        rd_.ImpF(31, 28, QStringLiteral("CARIMBO OFICIAL"), comp17);
        rd_.ImpF(31, 84, consignatario_, comp17);
        const QString estabelecimento = campo("ESTABELECIMENTO_ORIGEM");
        rd_.ImpF(32, 35, estabelecimento.isEmpty() ? QStringLiteral("S.I.F ") + sif : estabelecimento, comp17);
        rd_.ImpF(32, 86, embarcador_, comp17);
        rd_.ImpF(34, 33, edit("edMeioTransporte"), comp17);
        rd_.ImpF(34, 84, campo("DESTINO"), comp17);
        rd_.ImpF(35, 35, horaLacreTexto(forma_), comp17);
        rd_.ImpF(35, 84, edit("edNumeroLacre") + QStringLiteral(" / S.I.F ") + sif, comp17);
        rd_.ImpF(37, 74, viasCertificado(forma_), comp17);
        rd_.ImpF(39, 72, campo("CIDADE"), comp17);
        // The guide carries the day it is printed, not a date of the invoice.
        const QDate hoje = QDate::currentDate();
        rd_.ImpF(39, 98, diaTexto(hoje), normal);
        rd_.ImpF(39, 110, frame::MesExtenso(hoje.month()), normal);
        rd_.ImpF(39, 128, anoTexto(hoje, true), normal);
    }

    plugin::PrintForm& forma_;
    db::Query& q_;
    TRDprint& rd_;
    int linha_ = kPrimeiraLinha;
    double pesoPagina_ = 0;
    double quantidadePagina_ = 0;
    QString consignatario_, remetente_, embarcador_;
};

} // namespace

void ImprimeGuiaTransitoAvulsoVorlena(void* formVariable)
{
    Guia(formaCertificado(formVariable)).imprime();
}

} // namespace talvo::layouts::certificates
