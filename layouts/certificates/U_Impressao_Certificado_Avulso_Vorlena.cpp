/*
 * Prints three plants' forms with one class, which takes the plant as an enum value and branches
 * on it. A run fixes the names from the first row, prints items and observation by one of two
 * routines, and closes with the data block. The two routines share the line counter, the item
 * printer and the page change, but place the observation differently: one cuts up to three lines
 * after the items, the other reserves rows at the foot of the page. Page weight and quantity add
 * up item by item and are cleared at each page change.
 */
#include "layouts/certificates/U_Impressao_Certificado_Avulso_Vorlena.h"

#include "layouts/certificates/RotinasCertificado.h"

#include "frame/U_DataModule_Library.h"
#include "frame/U_Utilitarios.h"
#include "platform/db/Query.h"
#include "platform/format/DateTime.h"
#include "platform/textprint/TRDprint.h"

namespace talvo::layouts::certificates {

using namespace talvo::textprint;

namespace {

enum class Membro { Vorlena, VorlenaNorte, Ostrova };

constexpr int kPrimeiraLinha = 11;
constexpr int kLinhasPagina = 12;
// The first row past the body: items use rows 11 to 22, row 23 stays free of them and the data
// block starts on 24.
constexpr int kLinhaCheia = kPrimeiraLinha + kLinhasPagina;
constexpr int kLarguraObservacao = 126;

// Uses a query of its own, so the report's cursor is not moved in the middle of a job. Without a
// matching row the name comes back empty.
QString razaoSocialEmpresa3()
{
    db::Query q;
    q.SetDatabase(&frame::Data_Base());
    q.SQL().setLines({QStringLiteral("Select Razao_Social"), QStringLiteral("  from talvo_fis.empresa"),
                      QStringLiteral(" where codigo_empresa = 3")});
    q.Open();
    return q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("RAZAO_SOCIAL"))->AsString();
}

class Certificado {
public:
    Certificado(plugin::PrintForm& forma, Membro membro)
        : forma_(forma), q_(relatorio(forma)), rd_(impressora(forma)), membro_(membro)
    {
    }

    void imprime()
    {
        q_.First();
        fixaNomes();
        linha_ = kPrimeiraLinha;
        if (membro_ == Membro::Ostrova)
            imprimeOstrova();
        else
            imprimeVorlena();
        imprimeBloco();
    }

private:
    QString campo(const char* nome) const { return q_.FieldByName(QString::fromLatin1(nome))->AsString(); }
    QString memo() const { return textoCampo(forma_, QStringLiteral("Memo1")); }
    bool cheia() const { return linha_ == kLinhaCheia; }
    bool vazia() const { return linha_ == kPrimeiraLinha; }

    void fixaNomes()
    {
        // Must run while the query is on its first row: the blocks of later pages print these
        // copies, not the current row's names.
        remetente_ = campo("REMETENTE");
        consignatario_ = campo("CONSIGNATARIO");
        embarcador_ = campo("EMBARCADOR");
        if (membro_ == Membro::VorlenaNorte) {
            remetente_ = QStringLiteral("BERMUNO DISTRIBUIDORA LTDA");
        } else if (remetente_ == QLatin1String("CORVELINA")) {
            // Only an exact, case-sensitive match of the sender gets here; it changes both the
            // sender and the shipper, while the consignee stays as read.
            remetente_ = razaoSocialEmpresa3();
            embarcador_ = QStringLiteral("FRIGORIFICO VORLENA LTDA");
        }
    }

    void imprimeVorlena()
    {
        while (!q_.Eof()) {
            if (cheia())
                fechaPagina(ultimaLinhaItem_);
            imprimeItem();
        }
        // Twelve items without memo lines leave the page full and skip this, so no page is opened
        // just for asterisks. With a memo the page is closed first, and the observation then
        // starts on row 11 of the new page without asterisks above it.
        if (linhasMemo(memo()) >= 1 || !cheia()) {
            if (cheia())
                fechaPagina(ultimaLinhaItem_);
            if (!vazia()) {
                rd_.ImpF(linha_, 9, QString(73, u'*'), normal);
                ++linha_;
            }
        }
        // Three chunks at most; the third starts right after the second, at character 253.
        const QString texto = memo();
        const int L = int(texto.trimmed().size());
        // Each chunk tests for a full page on its own, so the observation may be split over two
        // pages.
        auto trecho = [&](int inicio) {
            if (cheia())
                fechaPagina(ultimaLinhaItem_);
            rd_.ImpF(linha_, 9, RemoveChar(texto.mid(inicio, kLarguraObservacao).trimmed()), comp17);
            ++linha_;
        };
        // A single character is not enough to print a line. With 126 characters a line, a memo of
        // 200 prints the first two chunks and not the third, as 200 is not above 252.
        if (L > 1)
            trecho(0);
        if (L > kLarguraObservacao)
            trecho(kLarguraObservacao);
        if (L > 2 * kLarguraObservacao)
            trecho(2 * kLarguraObservacao);
    }

    // Ostrova: the observation block closes every page that reaches its rows.
    QString blocoObservacao() const
    {
        return QString(kLarguraObservacao, u'*') + QStringLiteral("Obs:") + memo().trimmed();
    }

    // One line of the observation block, filled up with "X" when shorter.
    void imprimeLinhaBloco(QString& t)
    {
        // Filling up to the full width also makes the removal below leave the text empty after a
        // short last line, which ends the caller's loop.
        if (t.size() < kLarguraObservacao)
            t += QString(kLarguraObservacao - t.size(), u'X');
        rd_.ImpF(linha_, 9, RemoveChar(t.left(kLarguraObservacao).trimmed()), comp17);
        t.remove(0, kLarguraObservacao);
        ++linha_;
    }

    void imprimeBlocoObservacao(QString& t)
    {
        while (t.size() > 1)
            imprimeLinhaBloco(t);
    }

    void imprimeOstrova()
    {
        // Only this form turns the preview on, before anything is printed.
        impressora(forma_).OpcoesPreview.Preview = true;
        const bool semObservacao = memo().trimmed().isEmpty();
        QString t = blocoObservacao();
        // Rows to reserve, rounded up. A memo of 100 characters makes 126 + 4 + 100 = 230, and
        // (230 + 125) / 126 gives 2: the asterisks, then the text. Without an observation nothing
        // is reserved.
        const int k = semObservacao ? 0 : int((t.size() + kLarguraObservacao - 1) / kLarguraObservacao);
        while (!q_.Eof()) {
            if (cheia())
                fechaPagina(linha_);
            imprimeItem();
            // Holds when exactly k rows are left. With k = 2 it fires after the tenth item, and
            // the block takes rows 21 and 22, so the next item finds the page full.
            if (k > 0 && linha_ - kPrimeiraLinha == kLinhasPagina - k) {
                imprimeBlocoObservacao(t);
                // The text was used up by printing, so a fresh copy is made for the next page. If
                // no item follows, the page is already full and the closing loop below does not
                // run.
                t = blocoObservacao();
            }
        }
        if (semObservacao && !cheia() && !vazia()) {
            rd_.ImpF(linha_, 9, QString(kLarguraObservacao, u'*'), comp17);
            ++linha_;
        }
        // Fills the last page down to row 22: first the observation block, then lines of "X" once
        // it is used up. Four items and k = 2 put the block on rows 15 and 16 and the filler on 17
        // to 22. With no items at all nothing is filled.
        while (!cheia() && !vazia() && !semObservacao) {
            if (t.size() <= 1)
                t = QString(kLarguraObservacao, u'X');
            imprimeLinhaBloco(t);
        }
    }

    void imprimeItem()
    {
        const double peso = q_.FieldByName(QStringLiteral("PESO"))->AsFloat();
        const double quantidade = q_.FieldByName(QStringLiteral("QUANTIDADE"))->AsFloat();
        rd_.ImpF(linha_, 9, campo("DESCRICAO"), comp17);
        rd_.ImpF(linha_, 76, pesoFormatado(peso), comp17);
        rd_.ImpF(linha_, 97, quantidadeFormatada(quantidade), comp17);
        rd_.ImpF(linha_, 110, campo("NATUREZA_VOLUME"), comp17);
        // Summed from the values read before Next, so the totals cover the printed rows and not
        // the one the cursor moves to.
        pesoPagina_ += peso;
        quantidadePagina_ += quantidade;
        q_.Next();
        ultimaLinhaItem_ = linha_;
        ++linha_;
        VerificaDiversos(forma_);
    }

    // The caller picks the row of the mark: the last item's row, or for Ostrova the free row 23
    // under the full body. The block must come before the totals are cleared, as it prints them,
    // and everything for this page before Novapagina.
    void fechaPagina(int linhaContinua)
    {
        imprimeBloco();
        rd_.ImpF(linhaContinua, 124, QStringLiteral("CONTINUA..."), comp17);
        rd_.Novapagina();
        linha_ = kPrimeiraLinha;
        pesoPagina_ = quantidadePagina_ = 0;
    }

    void imprimeBloco()
    {
        rd_.ImpF(24, 22, campo("NOTAS"), comp17);
        rd_.ImpF(24, 52, textoCampo(forma_, QStringLiteral("edSerie")), comp17);
        // VorlenaNorte leaves the page totals out; they are still added up, with no effect on its
        // form.
        if (membro_ != Membro::VorlenaNorte) {
            rd_.ImpF(24, 76, pesoFormatado(pesoPagina_), comp17);
            rd_.ImpF(24, 97, quantidadeFormatada(quantidadePagina_), comp17);
        }
        rd_.ImpF(24, 116, grausCertificado(forma_), comp17);
        rd_.ImpF(26, 86, remetente_, comp17);
        rd_.ImpF(27, 86, consignatario_, comp17);
        rd_.ImpF(28, 86, embarcador_, comp17);
        rd_.ImpF(29, 29, textoCampo(forma_, QStringLiteral("edMeioTransporte")) + QStringLiteral(" - ")
                     + textoCampo(forma_, QStringLiteral("edPlaca")), comp17);
        rd_.ImpF(29, 86, campo("DESTINO"), comp17);
        rd_.ImpF(30, 30, horaLacreTexto(forma_), comp17);
        rd_.ImpF(30, 86, textoCampo(forma_, QStringLiteral("edNumeroLacre")), comp17);
        rd_.ImpF(31, 61, viasCertificado(forma_), comp17);
        const QDate hoje = QDate::currentDate();
        rd_.ImpF(34, 76, diaTexto(hoje), normal);
        rd_.ImpF(34, 86, frame::MesExtenso(hoje.month()), normal);
        rd_.ImpF(34, 126, anoTexto(hoje, false), normal);
    }

    plugin::PrintForm& forma_;
    db::Query& q_;
    TRDprint& rd_;
    Membro membro_;
    int linha_ = kPrimeiraLinha;
    int ultimaLinhaItem_ = kPrimeiraLinha;
    double pesoPagina_ = 0;
    double quantidadePagina_ = 0;
    QString remetente_, consignatario_, embarcador_;
};

} // namespace

void ImprimeCertificadoAvulsoVorlena(void* formVariable)
{
    Certificado(formaCertificado(formVariable), Membro::Vorlena).imprime();
}

void ImprimeCertificadoAvulsoVorlenaNorte(void* formVariable)
{
    Certificado(formaCertificado(formVariable), Membro::VorlenaNorte).imprime();
}

void ImprimeCertificadoAvulsoOstrova(void* formVariable)
{
    Certificado(formaCertificado(formVariable), Membro::Ostrova).imprime();
}

} // namespace talvo::layouts::certificates
