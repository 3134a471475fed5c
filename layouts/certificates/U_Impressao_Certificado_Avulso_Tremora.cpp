/*
 * Prints a report query as a paged form: a base class walks the rows, counts lines and decides the
 * page changes, while two derived classes place the text. A run goes to the first row, lets the
 * derived class keep what it needs from it, prints the items, the asterisks and the observation,
 * and ends with a footer. Both sides share the form, the query and the printer by reference, so a
 * footer reads whatever row the query stands on at that moment. The entry points build one object
 * per call and run it once.
 */
#include "layouts/certificates/U_Impressao_Certificado_Avulso_Tremora.h"

#include "layouts/certificates/RotinasCertificado.h"

#include "frame/U_Utilitarios.h"
#include "platform/db/Query.h"
#include "platform/format/Numbers.h"
#include "platform/textprint/TRDprint.h"

namespace talvo::layouts::certificates {

using namespace talvo::textprint;

namespace {

constexpr int kLinhasPagina = 10;

// What the Tremora and Ferraldo forms place differently; the frame is one.
class Certificado {
public:
    Certificado(plugin::PrintForm& forma, int primeiraLinha, int largura)
        : forma_(forma), q_(relatorio(forma)), rd_(impressora(forma)), F_(primeiraLinha), W_(largura)
    {
    }
    virtual ~Certificado() = default;

    // The full-page test comes before a line is written, not after it, so a page that fills
    // exactly does not open an empty one: 20 items with no memo take two pages, and the only
    // change happens when item 11 is due.
    void imprime()
    {
        q_.First();
        inicio();
        linha_ = F_;
        ultimaLinhaItem_ = F_;
        while (!q_.Eof()) {
            if (cheia())
                quebraPagina(true);
            imprimeItem(linha_);
            q_.Next();
            // Kept before linha_ advances: quebraPagina resets linha_ and still needs the row of
            // the last item to place the continuation mark.
            ultimaLinhaItem_ = linha_;
            ++linha_;
            VerificaDiversos(forma_);
        }
        const QString memo = edit("Memo1");
        // A full page without memo lines skips this step, so ten items end with neither asterisks
        // nor another page. With a memo the page changes first, linha_ is back at F_, and the
        // inner test keeps the asterisks off the new page. An empty query leaves them off in the
        // same way.
        if (linhasMemo(memo) >= 1 || !cheia()) {
            if (cheia())
                quebraPagina(true);
            if (linha_ != F_) {
                imprimeAsteriscos(linha_);
                ++linha_;
            }
        }
        // Three lines at most, cut from the memo as typed; the third starts right after
        // the second, so a text of 2W + 1 characters keeps its last one.
        const int L = int(memo.trimmed().size());
        for (int trecho = 0; trecho < 3; ++trecho) {
            // The first line needs more than one character, the later ones need text beyond the
            // cuts already made. With W_ = 126 a memo of 130 characters gives two lines and stops
            // at the third, since 130 <= 252.
            if (L <= (trecho == 0 ? 1 : trecho * W_))
                break;
            if (cheia())
                quebraPagina(trecho == 0);
            imprimeObservacao(linha_, RemoveChar(memo.mid(trecho * W_, W_).trimmed()));
            ++linha_;
        }
        imprimeRodape(false);
    }

protected:
    QString campo(const char* nome) const { return q_.FieldByName(QString::fromLatin1(nome))->AsString(); }
    QString edit(const char* nome) const { return textoCampo(forma_, QString::fromLatin1(nome)); }
    double numero(const char* nome) const { return q_.FieldByName(QString::fromLatin1(nome))->AsFloat(); }

    // Runs after q_.First(), so an override can read the first row. The base constructor could not
    // make this call, because the derived object does not exist yet at that point.
    virtual void inicio() = 0;
    virtual void imprimeItem(int linha) = 0;
    // `comMarca`: a footer printed before the second or third observation line, and the
    // last page's, leave the brand out (Tremora).
    virtual void imprimeRodape(bool comMarca) = 0;
    virtual void imprimeContinua(int ultimaLinhaItem) = 0;
    virtual void imprimeAsteriscos(int linha) = 0;
    virtual void imprimeObservacao(int linha, const QString& texto) = 0;

    plugin::PrintForm& forma_;
    db::Query& q_;
    TRDprint& rd_;

private:
    // Equality is enough because linha_ grows by one at a time and is tested before the next line.
    // Tremora fills rows 14 to 23 this way, and its footer starts on 24.
    bool cheia() const { return linha_ - F_ == kLinhasPagina; }

    // The footer and the continuation mark belong to the page being closed, so both must be out
    // before Novapagina. In the item loop the query has already moved on, and the footer fields
    // then come from the row that will open the next page.
    void quebraPagina(bool comMarca)
    {
        imprimeRodape(comMarca);
        linha_ = F_;
        imprimeContinua(ultimaLinhaItem_);
        rd_.Novapagina();
    }

    const int F_;
    const int W_;
    int linha_ = 0;
    int ultimaLinhaItem_ = 0;
};

class Tremora : public Certificado {
public:
    explicit Tremora(plugin::PrintForm& forma) : Certificado(forma, 14, 126) {}

private:
    // Held from the first row because the query advances before a footer is printed; the other
    // footer fields are read from the current row.
    void inicio() override { consignatario_ = campo("CONSIGNATARIO"); }

    void imprimeItem(int linha) override
    {
        rd_.ImpF(linha, 6, campo("DESCRICAO"), comp17);
        rd_.ImpF(linha, 70, pesoFormatado(numero("PESO")), comp17);
        rd_.ImpF(linha, 83, quantidadeFormatada(numero("QUANTIDADE")), comp17);
        rd_.ImpF(linha, 102, campo("NATUREZA_VOLUME"), comp17);
    }

    void imprimeRodape(bool comMarca) override
    {
        rd_.ImpF(24, 22, campo("NOTAS"), comp17);
        rd_.ImpF(24, 52, edit("edSerie"), comp17);
        rd_.ImpF(24, 110, QStringLiteral("Temp.: ") + edit("edGrau1") + u' ' + edit("edGrau2"), comp17);
        rd_.ImpF(26, 90, campo("REMETENTE"), comp17);
        if (comMarca)
            rd_.ImpF(27, 35, campo("MARCA"), comp17);
        rd_.ImpF(27, 90, consignatario_, comp17);
        rd_.ImpF(28, 90, campo("EMBARCADOR"), comp17);
        rd_.ImpF(29, 50, edit("edPlaca"), comp17);
        rd_.ImpF(29, 90, campo("DESTINO"), comp17);
        rd_.ImpF(30, 35, horaLacreTexto(forma_), comp17);
        rd_.ImpF(30, 90, edit("edNumeroLacre"), comp17);
        const QDate hoje = QDate::currentDate();
        rd_.ImpF(34, 55, campo("CIDADE") + u',', normal);
        rd_.ImpF(34, 88, diaTexto(hoje), normal);
        rd_.ImpF(34, 102, frame::MesExtenso(hoje.month()), normal);
        rd_.ImpF(34, 129, anoTexto(hoje, false), normal);
    }

    void imprimeContinua(int ultimaLinhaItem) override
    {
        rd_.ImpF(ultimaLinhaItem, 124, QStringLiteral("CONTINUA..."), comp17);
    }

    void imprimeAsteriscos(int linha) override { rd_.ImpF(linha, 6, frame::ReplicaCaractere(u'*', 73), normal); }
    void imprimeObservacao(int linha, const QString& texto) override { rd_.ImpF(linha, 6, texto, comp17); }

    QString consignatario_;
};

class Ferraldo : public Certificado {
public:
    // The page set-up stands in the constructor body, after the base has bound rd_ and before
    // imprime writes anything.
    explicit Ferraldo(plugin::PrintForm& forma) : Certificado(forma, 12, 86)
    {
        rd_.TamanhoQteLinhas = 44;
        rd_.TamanhoQteColunas = 94;
        rd_.FonteTamanhoPadrao = S10cpp;
    }

private:
    void inicio() override
    {
        // Leaves the first row's consignee and destination on the form before VerificaDiversos is
        // called for the first item.
        forma_.setField(QStringLiteral("Consignatario_Ini"), campo("CONSIGNATARIO"));
        forma_.setField(QStringLiteral("Destino_Ini"), campo("DESTINO"));
    }

    void imprimeItem(int linha) override
    {
        rd_.ImpF(linha, 4, campo("DESCRICAO").left(50), comp17);
        // Ten characters from column 55 end on 64, short of the quantity at 66; its seven end on
        // 72, short of column 78.
        rd_.Imp(linha, 55, frame::PreencheEsquerda(format::FormatFloat(QStringLiteral(",0.000"), numero("PESO")), 10));
        rd_.Imp(linha, 66, frame::PreencheEsquerda(format::FormatFloat(QStringLiteral(",0.00"), numero("QUANTIDADE")), 7));
        rd_.Imp(linha, 78, campo("NATUREZA_VOLUME"));
    }

    void imprimeRodape(bool) override
    {
        // Read again for each footer, since VerificaDiversos runs between items. When set, it
        // replaces consignee and destination together.
        const bool diversos = forma_.field(QStringLiteral("ImprimeDiversos")).toBool();
        rd_.Imp(24, 12, campo("NOTAS"));
        rd_.Imp(24, 45, edit("edSerie"));
        rd_.Imp(24, 75, edit("edGrau1") + u' ' + edit("edGrau2"));
        rd_.Imp(26, 18, campo("REMETENTE"));
        rd_.Imp(26, 56, diversos ? QStringLiteral("DIVERSOS") : campo("CONSIGNATARIO"));
        rd_.Imp(27, 17, QStringLiteral("FERRALDO - SIF ") + campo("SIF"));
        rd_.Imp(28, 23, QStringLiteral("FERRALDO"));
        rd_.Imp(28, 56, campo("REMETENTE"));
        rd_.Imp(29, 18, edit("edPlaca"));
        rd_.Imp(29, 53, diversos ? QStringLiteral("DIVERSOS") : campo("DESTINO"));
        // A time of 00:00 stands for no time given and leaves the cell empty.
        if (horaLacre(forma_) != QTime(0, 0))
            rd_.Imp(30, 24, horaLacreTexto(forma_));
        rd_.Imp(31, 13, edit("edNumeroLacre"));
        rd_.Imp(32, 55, edit("edVias"));
        rd_.ImpF(34, 47, campo("PONTO_EMBARQUE").left(21), comp17);
        const QDate hoje = QDate::currentDate();
        rd_.Imp(34, 66, diaTexto(hoje));
        rd_.Imp(34, 71, frame::MesExtenso(hoje.month()));
        rd_.Imp(34, 89, anoTexto(hoje, false));
    }

    void imprimeContinua(int ultimaLinhaItem) override { rd_.Imp(ultimaLinhaItem + 1, 4, QStringLiteral("CONTINUA...")); }
    void imprimeAsteriscos(int linha) override { rd_.Imp(linha, 3, frame::ReplicaCaractere(u'*', 90)); }
    void imprimeObservacao(int linha, const QString& texto) override { rd_.Imp(linha, 4, texto); }
};

} // namespace

void ImprimeCertificadoAvulsoTremora(void* formVariable)
{
    Tremora(formaCertificado(formVariable)).imprime();
}

void ImprimeCertificadoAvulsoFerraldo(void* formVariable)
{
    Ferraldo(formaCertificado(formVariable)).imprime();
}

} // namespace talvo::layouts::certificates
