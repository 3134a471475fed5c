/*
 * Prints the items of the form's query page by page, then the observation text, then asterisks
 * down to the end of the body, and closes each page with a lower block. The block is placed from
 * linha_, so the body has to be filled before it is printed. Page totals travel through the
 * window's fields: imprimeItem writes them, novaPagina clears them and imprimeBloco reads them
 * back. The edible check comes first, because the body size, the column shift and the cells of the
 * block depend on it.
 */
#include "layouts/certificates/U_ImpressaoCertificadoAvulsoQuelmar.h"

#include "layouts/certificates/RotinasCertificado.h"

#include "frame/U_Rotinas.h"
#include "frame/U_Utilitarios.h"
#include "platform/db/Query.h"
#include "platform/format/Numbers.h"
#include "platform/textprint/TRDprint.h"

#include <algorithm>

namespace talvo::layouts::certificates {

using namespace talvo::textprint;

namespace {

constexpr int kLarguraObservacao = 132;
constexpr int kColunaObservacao = 4;

class Certificado {
public:
    explicit Certificado(plugin::PrintForm& forma)
        : forma_(forma), q_(relatorio(forma)), rd_(impressora(forma))
    {
    }

    // The page break is tested before an item is printed, not after it, so a body that is exactly
    // full gets no empty page behind it. On the edible design ten items fill rows 15 to 24 and one
    // block follows; only an eleventh item opens a second page.
    void imprime()
    {
        comestivel_ = VerificaProdutoComestivelNaoComestivel(forma_) == 1;
        F_ = comestivel_ ? 15 : 12;
        // Both designs bring the block to the same row: 15 + 10 is 25, and 12 + 12 is 24 plus the
        // one row that imprimeBloco adds on the inedible design.
        N_ = comestivel_ ? 10 : 12;
        desloca_ = comestivel_ ? -4 : 0;
        // The observation rows run to column 135: the form must hold them.
        rd_.TamanhoQteColunas = std::max(rd_.TamanhoQteColunas, kColunaObservacao + kLarguraObservacao - 1);
        linha_ = F_;
        q_.First();
        // Kept from the first row, because the query moves on while the pages are printed.
        consignatario_ = campo("CONSIGNATARIO");
        destino_ = campo("DESTINO");
        while (!q_.Eof()) {
            if (cheia()) {
                imprimeBloco();
                // imprimeBloco may have moved linha_, so it is set back to the first body row for
                // the next page. The mark below therefore uses ultimaLinhaItem_, the row of the
                // last item printed.
                linha_ = F_;
                rd_.ImpF(ultimaLinhaItem_, 124, QStringLiteral("CONTINUA..."), comp17);
                novaPagina();
            }
            imprimeItem();
        }
        QString texto = frame::JuntaLinhas(textoCampo(forma_, QStringLiteral("Memo1")).trimmed()).trimmed();
        // The prefix counts towards the row width, so the first row holds 127 characters of the
        // typed text. An empty memo gets no prefix and leaves the rest of the body to the
        // asterisks.
        if (!texto.isEmpty())
            texto.prepend(QStringLiteral("OBS: "));
        while (!texto.isEmpty()) {
            if (cheia()) {
                // Here the mark goes on the block's own row, which is why the row is taken from
                // the return value.
                const int P = imprimeBloco();
                rd_.ImpF(P, 124, QStringLiteral("CONTINUA..."), comp17);
                linha_ = F_;
                novaPagina();
            }
            QString trecho = texto.left(kLarguraObservacao);
            // Every chunk is filled up to 132: a text of 140 characters gives one full row, then 8
            // characters and 124 asterisks.
            trecho += QString(kLarguraObservacao - trecho.size(), u'*');
            rd_.ImpF(linha_, kColunaObservacao, trecho, comp17);
            texto.remove(0, kLarguraObservacao);
            ++linha_;
        }
        // Besides filling the rows, this takes linha_ to the end of the body; without it the last
        // block would print directly under the last item or text row.
        for (; !cheia(); ++linha_)
            rd_.ImpF(linha_, kColunaObservacao, QString(kLarguraObservacao, u'*'), comp17);
        imprimeBloco();
    }

private:
    QString campo(const char* nome) const { return q_.FieldByName(QString::fromLatin1(nome))->AsString(); }
    QString edit(const char* nome) const { return textoCampo(forma_, QString::fromLatin1(nome)); }
    // True once linha_ has passed the last body row, F_ + N_ - 1.
    bool cheia() const { return linha_ - F_ >= N_; }

    // A page of observation only shows its own totals, which are zero.
    void novaPagina()
    {
        rd_.Novapagina();
        // Clearing the sums alone is not enough, since imprimeBloco takes its totals from the two
        // window fields.
        pesoPagina_ = quantidadePagina_ = 0;
        forma_.setField(QStringLiteral("Total_Quantidade"), 0.0);
        forma_.setField(QStringLiteral("Total_Peso"), 0.0);
    }

    // Prints the current row and then moves the query on. The values are read before Next(), while
    // VerificaDiversos runs after it and so works on the following row.
    void imprimeItem()
    {
        const double peso = q_.FieldByName(QStringLiteral("PESO"))->AsFloat();
        const double quantidade = q_.FieldByName(QStringLiteral("QUANTIDADE"))->AsFloat();
        rd_.ImpF(linha_, 4, campo("DESCRICAO"), comp17);
        rd_.ImpF(linha_, 76 + desloca_, pesoFormatado(peso), comp17);
        rd_.ImpF(linha_, 96 + desloca_, quantidadeFormatada(quantidade), comp17);
        rd_.ImpF(linha_, 113 + desloca_, campo("NATUREZA_VOLUME"), comp17);
        pesoPagina_ += peso;
        quantidadePagina_ += quantidade;
        q_.Next();
        ultimaLinhaItem_ = linha_;
        ++linha_;
        // The first row's values are written again for each item, before VerificaDiversos is
        // called.
        forma_.setField(QStringLiteral("Consignatario_Ini"), consignatario_);
        forma_.setField(QStringLiteral("Destino_Ini"), destino_);
        forma_.setField(QStringLiteral("Total_Quantidade"), quantidadePagina_);
        forma_.setField(QStringLiteral("Total_Peso"), pesoPagina_);
        VerificaDiversos(forma_);
    }

    QString origem(bool dados) const
    {
        return dados ? campo("MARCA") + QStringLiteral(" - S.I.F ") + campo("SIF")
                     : campo("ESTABELECIMENTO_ORIGEM") + QStringLiteral("- S.I.F ") + edit("EdtSif");
    }

    // With `dados` the text begins with RODOVIARIO whatever was typed: means "CAMINHAO" and plate
    // "ABC1234" give "RODOVIARIO - CAMINHAO - ABC1234". Without it the same input gives "CAMINHAO
    // - ABC1234", a plate alone gives "RODOVIARIO - ABC1234", and two empty edits give an empty
    // text.
    QString transporte(bool dados) const
    {
        const QString meio = edit("edMeioTransporte");
        const QString placa = edit("edPlaca");
        if (dados) {
            QString t = QStringLiteral("RODOVIARIO");
            if (!meio.trimmed().isEmpty())
                t += QStringLiteral(" - ") + meio;
            if (!placa.isEmpty())
                t += QStringLiteral(" - ") + placa;
            return t;
        }
        QString t = meio;
        if (!placa.isEmpty())
            t = (t.isEmpty() ? QStringLiteral("RODOVIARIO") : t) + QStringLiteral(" - ") + placa;
        return t;
    }

    // The lower block, at the current row (one lower on the inedible design); its row.
    int imprimeBloco()
    {
        // This changes linha_ itself, so a caller that prints on must reset it afterwards.
        if (!comestivel_)
            ++linha_;
        const int P = linha_;
        const int s = desloca_;
        db::Query* dadosQ = forma_.query(QStringLiteral("Q_Verifica_Imprime_Dados"));
        // The tests run from left to right, so the field is read only when the query exists, is
        // open and has a row; in all other cases `dados` is false.
        const bool dados = dadosQ && dadosQ->Active() && !dadosQ->IsEmpty()
            && dadosQ->FieldByName(QStringLiteral("IMPRIME_DADOS_CERTIFICADO"))->AsInteger() == 1;
        auto c17 = [&](int l, int c, const QString& t) { rd_.ImpF(l, c, t, comp17); };
        c17(P, 22, campo("NOTAS"));
        c17(P, 55, edit("edSerie"));
        c17(P, 76 + s, pesoFormatado(numeroCampo(forma_, QStringLiteral("Total_Peso"))));
        // The total quantity has three decimals in a width of 9, unlike the item cells, which use
        // quantidadeFormatada.
        c17(P, 96 + s, frame::PreencheEsquerda(format::FormatFloat(QStringLiteral(",0.000"),
                                                                   numeroCampo(forma_, QStringLiteral("Total_Quantidade"))), 9));
        c17(P, 113 + s, grausCertificado(forma_));
        // The inedible design leaves out these left-hand cells but keeps the right-hand ones
        // further down.
        if (comestivel_) {
            c17(P + 2, 33, campo("PONTO_EMBARQUE"));
            const QString marca = campo("MARCA");
            c17(P + 3, 33, marca.trimmed().isEmpty() ? QStringLiteral("SIF 7305") : marca);
            c17(P + 4, 33, origem(dados));
            c17(P + 5, 33, transporte(dados));
        }
        // horaLacre gives 00:00 when no time was typed, and the cell is then left out.
        if (horaLacre(forma_) != QTime(0, 0))
            c17(P + 6, 33, horaLacreTexto(forma_));
        c17(P + 6, 89, edit("edNumeroLacre"));
        c17(P + 2, 89, campo("REMETENTE"));
        c17(P + 3, 89, consignatario_);
        c17(P + 4, 89, campo("EMBARCADOR"));
        c17(P + 5, 89, campo("DESTINO"));
        if (comestivel_) {
            c17(P + 8, 71, viasCertificado(forma_));
            c17(P + 10, 62, frame::PreencheEsquerda(campo("CIDADE") + u',', 30));
        }
        const QDate hoje = QDate::currentDate();
        rd_.ImpF(P + 10, comestivel_ ? 94 : 75, diaTexto(hoje), normal);
        rd_.ImpF(P + 10, comestivel_ ? 107 : 103, frame::MesExtenso(hoje.month()), normal);
        rd_.ImpF(P + 10, comestivel_ ? 130 : 121, anoTexto(hoje, false), normal);
        return P;
    }

    plugin::PrintForm& forma_;
    db::Query& q_;
    TRDprint& rd_;
    bool comestivel_ = false;
    // First body row, number of body rows, and the shift added to the columns after the
    // description.
    int F_ = 0, N_ = 0, desloca_ = 0;
    int linha_ = 0;
    int ultimaLinhaItem_ = 0;
    double pesoPagina_ = 0;
    double quantidadePagina_ = 0;
    QString consignatario_, destino_;
};

} // namespace

void ImprimeCertificadoAvulsoQuelmar(void* formVariable)
{
    Certificado(formaCertificado(formVariable)).imprime();
}

} // namespace talvo::layouts::certificates
