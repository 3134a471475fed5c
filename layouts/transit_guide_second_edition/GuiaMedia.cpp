/*
 * Prints a medium transit guide for one of five plants by writing text at fixed rows and columns.
 * imprimeGuiaMedia builds one Execucao, whose roda saves the memo, lets imprime write the item
 * rows, the asterisk line and the observation, and then puts the memo back. A Forma holds the
 * geometry of a plant's page body, while bloco holds the cells of its foot. The current row and
 * the page sums are shared by these steps, so quebra has to print the foot before it clears the
 * sums for the next page.
 */
#include "layouts/transit_guide_second_edition/GuiaMedia.h"

#include "frame/U_DataModule_Library.h"
#include "frame/U_Utilitarios.h"
#include "layouts/certificates2/DadosCertificado.h"
#include "layouts/certificates2/JanelaCertificadoInspecao.h"
#include "layouts/certificates2/JustificaTexto.h"
#include "layouts/certificates2/QuadroCertificado.h"
#include "layouts/transit_guide_second_edition/U_DadosGuiaTransito.h"
#include "platform/db/Query.h"
#include "platform/format/DateTime.h"
#include "platform/format/Numbers.h"
#include "platform/textprint/TRDprint.h"

#include <QDate>

#include <exception>
#include <optional>

namespace talvo::layouts::guias2 {

using namespace talvo::layouts::certificados2;
using namespace talvo::textprint;

namespace {

// Where the block being printed closes its page.
enum class Onde { Itens, Fechamento, Observacao, Fim };

// The body geometry is filled by position in forma(), so a field added or moved here shifts the
// values after it in every plant's list. The body takes rows primeira to primeira + linhas - 1:
// with 11 and 12 these are rows 11 to 22, and VorlenaNorte's foot starts at row 24.
struct Forma {
    int primeira, linhas;
    int descricao, peso, quantidade, ultima;
    // Both names are query columns read for each item: Zoltara counts NUMERO_VOLUMES where the
    // others take QUANTIDADE.
    const char* colunaQuantidade;
    const char* colunaUltima;
    int asteriscos, colunaAsteriscos;
    // largura is the width used to justify an observation line; it plays no part when justifica is
    // false.
    int colunaObs, colunaLinha, largura;
    bool justifica;
    TFonte fonteObs;
};

Forma forma(PlantaMedia p)
{
    switch (p) {
    case PlantaMedia::VorlenaNorte:
        // "OBS:" and the line shared column 9 on the form: the line goes four to the right.
        return {11, 12, 9, 76, 97, 110, "QUANTIDADE", "NATUREZA_VOLUME", 74, 9, 9, 13, 74, true, normal};
    case PlantaMedia::Zoltara:
        return {19, 19, 4, 73, 95, 115, "NUMERO_VOLUMES", "EMBALAGEM", 78, 2, 4, 8, 74, true, comp17};
    case PlantaMedia::Bruvena:
        return {14, 10, 6, 70, 90, 110, "QUANTIDADE", "NATUREZA_VOLUME", 74, 6, 6, 12, 72, false, comp17};
    case PlantaMedia::Tremora:
        return {15, 10, 6, 70, 90, 110, "QUANTIDADE", "NATUREZA_VOLUME", 74, 6, 6, 12, 72, true, comp17};
    case PlantaMedia::TremoraVevovo:
        break;
    }
    // TremoraVevovo leaves the switch and takes this geometry, which also gives the function a
    // return value on its last path.
    return {15, 14, 4, 66, 85, 108, "QUANTIDADE", "NATUREZA_VOLUME", 74, 4, 4, 10, 72, true, normal};
}

// The company's billing date (invalid when the function has none); nothing when the
// look-up fails or returns no row. The query object goes with the call.
std::optional<QDate> dataFaturamento(const plugin::PrintForm& j)
{
    try {
        db::Query q;
        q.SetDatabase(&frame::Data_Base());
        q.SQL().setLines({QStringLiteral("select Talvo_ven.pkg_nota_saida.data_faturamento(:empresa) Data_Faturamento"),
                          QStringLiteral("  from dual")});
        q.ParamByName(QStringLiteral("empresa"))->SetAsInteger(itens(j).FieldByName(QStringLiteral("CODIGO_EMPRESA"))->AsInteger());
        q.Open();
        // No row and a null date are kept apart: the first gives nullopt, the second an engaged
        // optional holding an invalid QDate. Bruvena's choice of date depends on that difference.
        if (q.Eof())
            return std::nullopt;
        const db::Field* f = q.FieldByName(QStringLiteral("Data_Faturamento"));
        return f->IsNull() ? QDate() : f->AsDateTime().date();
    } catch (const std::exception&) {
        // A failed look-up does not stop the guide, since each caller has another date to fall
        // back on.
        return std::nullopt;
    }
}

// One object serves one print: row, sums and names start fresh with it. The window is looked up
// again through j() at each use instead of being kept as a reference.
class Execucao {
public:
    Execucao(void* variavel, PlantaMedia p) : variavel_(variavel), p_(p), f_(forma(p)) {}

    void roda()
    {
        plugin::PrintForm& w = j(); // another window: refused before anything is read
        const QString salvo = texto(w, QStringLiteral("Memo1"));
        // For these two plants the memo comes back without its outer blanks; the other three get
        // exactly the text that was there.
        const bool aparado = p_ == PlantaMedia::Zoltara || p_ == PlantaMedia::TremoraVevovo;
        try {
            imprime();
        } catch (...) {
            // Whatever the guide did to the memo for its print goes, also on a failure.
            j().setField(QStringLiteral("Memo1"), aparado ? salvo.trimmed() : salvo);
            // The exception goes on to the caller once the memo is back.
            throw;
        }
        j().setField(QStringLiteral("Memo1"), aparado ? salvo.trimmed() : salvo);
        // Reached only after a complete print, so a failure leaves both marks as they stood.
        if (p_ == PlantaMedia::Zoltara) {
            j().setField(QStringLiteral("DiversosConsignatarios"), false);
            j().setField(QStringLiteral("DiversosVerificado"), false);
        }
    }

private:
    plugin::PrintForm& j() const { return janelaCertificado(variavel_); }
    TRDprint& rd() const { return impressora(j(), QStringLiteral("RDprint2")); }
    void imp(int l, int c, const QString& t, TFonte fonte = comp17) { rd().ImpF(l, c, t, fonte, clNone); }
    QString col(const char* n) const { return coluna(j(), QString::fromLatin1(n)); }
    QString edit(const char* n) const { return texto(j(), QString::fromLatin1(n)); }
    // Equality is enough because linha_ grows by one per printed row and is tested before the next
    // row. With Bruvena's 14 and 10, rows 14 to 23 are used and the page counts as full at 24.
    bool cheia() const { return linha_ - f_.primeira == f_.linhas; }
    bool transferencia() const { return marcado(j(), QStringLiteral("CheckBox2")); }

    // Blank text counts as missing, but text that is kept goes through untrimmed.
    static QString editOu(const QString& t, const QString& senao) { return t.trimmed().isEmpty() ? senao : t; }

    void imprime()
    {
        TRDprint& r = rd();
        if (p_ == PlantaMedia::Zoltara) {
            r.TamanhoQteLinhas = 68;
            r.TamanhoQteLPP = Oito;
            r.FonteTamanhoPadrao = S17cpp;
        } else if (p_ != PlantaMedia::VorlenaNorte) {
            r.FonteTamanhoPadrao = S17cpp;
        }
        linha_ = f_.primeira;
        db::Query& q = itens(j());
        // The first item has to be current before the names and dates below are taken, as
        // dataFaturamento reads CODIGO_EMPRESA from this query.
        q.First();

        const bool daLinha = p_ == PlantaMedia::VorlenaNorte || p_ == PlantaMedia::Bruvena;
        consignatario_ = daLinha ? col("CONSIGNATARIO") : editOu(edit("edit_consignatario"), col("CONSIGNATARIO"));
        remetente_ = editOu(edit("edit_remetente"), col("REMETENTE"));
        embarcador_ = editOu(edit("edit_embarcador"), col("EMBARCADOR"));

        const QString memo = edit("Memo1");
        const QString obs = col("OBSERVACAO_CERTIFICADO");
        // The observation travels through the window's memo, which is read again after the items;
        // roda undoes the change. Zoltara keeps the blanks at the end of the typed memo between
        // the two texts, the others trim them first.
        if (p_ != PlantaMedia::VorlenaNorte && !obs.trimmed().isEmpty())
            j().setField(QStringLiteral("Memo1"),
                         ((p_ == PlantaMedia::Zoltara ? memo : memo.trimmed()) + u' ' + obs).trimmed());

        const QDate digitada = certificados2::data(j(), QStringLiteral("edit_data_emissao"));
        // 30 December 1899 is day zero of the Delphi date scale, so an edit holding that date or
        // an earlier one counts as not filled in.
        const bool temData = digitada.isValid() && digitada > QDate(1899, 12, 30);
        switch (p_) {
        case PlantaMedia::VorlenaNorte:
            data_ = QDate::currentDate();
            break;
        case PlantaMedia::Zoltara:
            // The order is typed date, billing date, today. A null billing date arrives as an
            // invalid QDate and so also ends as today.
            data_ = temData ? digitada : dataFaturamento(j()).value_or(QDate());
            if (!data_.isValid())
                data_ = QDate::currentDate();
            break;
        case PlantaMedia::Bruvena:
            // The look-up only decides whether the invoice's date stands.
            data_ = dataFaturamento(j()).has_value() ? itens(j()).FieldByName(QStringLiteral("DATA_EMISSAO"))->AsDateTime().date()
                                                   : QDate::currentDate();
            break;
        default:
            data_ = temData ? digitada : itens(j()).FieldByName(QStringLiteral("data_emissao"))->AsDateTime().date();
        }

        while (!q.Eof()) {
            // Testing before the row is printed means a page that the last item fills exactly does
            // not open another one.
            if (cheia())
                quebra(Onde::Itens);
            const double peso = colunaNumero(j(), QStringLiteral("PESO"));
            const double quantidade = colunaNumero(j(), QString::fromLatin1(f_.colunaQuantidade));
            imp(linha_, f_.descricao, col("DESCRICAO"));
            imp(linha_, f_.peso, peso15(peso));
            imp(linha_, f_.quantidade, guias2::quantidade(quantidade, QStringLiteral(",0.00"), 9));
            imp(linha_, f_.ultima, col(f_.colunaUltima));
            // Added after any page break, so the foot of the closing page does not include the
            // item that starts the next one.
            quantidade_ += quantidade;
            peso_ += peso;
            q.Next();
            ++linha_;
            VerificaDiversosCertificado(j());
        }

        QStringList linhas = linhasMemo(edit("Memo1"));
        // With a full page and an empty memo no asterisk row is wanted and the foot can follow at
        // once. With memo lines to print, the full page is closed first. For Bruvena, ten items
        // and no memo go straight past this block.
        if (!linhas.isEmpty() || linha_ - f_.primeira < f_.linhas) {
            if (cheia())
                quebra(Onde::Fechamento);
            // A row of asterisks closes the items above it, so it is left out at the top of a
            // page, whether the page is new after a break or the guide has no items.
            if (linha_ != f_.primeira) {
                imp(linha_, f_.colunaAsteriscos, frame::ReplicaCaractere(u'*', f_.asteriscos), normal);
                ++linha_;
            }
        }
        if (p_ == PlantaMedia::VorlenaNorte) {
            // The 584 copies of " X" add 1168 characters behind the memo, and the cut to eight
            // lines drops the surplus, so the unused part of the observation is crossed out. This
            // happens after the asterisk decision above, which therefore sees the memo without its
            // padding.
            linhas = linhasMemo(edit("Memo1").trimmed() + frame::ReplicaTexto(QStringLiteral(" X"), 584)).mid(0, 8);
            j().setField(QStringLiteral("Memo1"), linhas.join(QStringLiteral("\r\n")));
        }
        for (qsizetype i = 0; i < linhas.size(); ++i) {
            if (cheia())
                quebra(Onde::Observacao);
            // The label is repeated when the observation runs on to another page.
            if (i == 0 || linha_ == f_.primeira)
                imp(linha_, f_.colunaObs, QStringLiteral("OBS:"), f_.fonteObs);
            // Without justification the line is cut at 72 characters. The blank put in front below
            // moves the text one column right of colunaLinha.
            const QString l = f_.justifica ? JustificaTexto(linhas[i], f_.largura) : linhas[i].left(72);
            imp(linha_, f_.colunaLinha, u' ' + l, f_.fonteObs);
            ++linha_;
        }
        bloco(Onde::Fim);
    }

    void quebra(Onde onde)
    {
        // The foot needs the sums of the page being closed, so it comes before the new page and
        // the reset.
        bloco(onde);
        linha_ = f_.primeira;
        rd().Novapagina();
        peso_ = quantidade_ = 0;
    }

    QString graus(bool rotulo) const
    {
        return (rotulo ? QStringLiteral("Temp.: ") : QString()) + edit("edGrau1") + u' ' + edit("edGrau2");
    }
    QString consignatario() const { return diversos() ? QStringLiteral("DIVERSOS") : consignatario_; }
    QString destino() const { return diversos() ? QStringLiteral("DIVERSOS") : col("DESTINO"); }
    bool diversos() const { return marcado(j(), QStringLiteral("DiversosConsignatarios")); }
    QTime lacre() const { return hora(j(), QStringLiteral("VuvoduDateTimeEdit3")); }
    // Midnight stands for an hour that was not filled in, so a seal time of 00:00 prints as blank.
    // VorlenaNorte's foot formats lacre() directly and does print it.
    QString horaLacre() const { return lacre() == QTime(0, 0) ? QString() : format::TimeToStr(lacre()); }
    QString lacreSif() const { return col("NUMERO_LACRE") + QStringLiteral(" / S.I.F ") + col("SIF"); }
    QString vias() const { return format::FormatFloat(QStringLiteral("00"), numero(j(), QStringLiteral("edVias"))); }
    // Bruvena's transfer cells: the edit only when the box is ticked and the edit holds text.
    QString bruvena(const char* e, const QString& senao) const
    {
        // With the box ticked and an empty edtMarca, Bruvena prints its usual text, while
        // tremora() below would print nothing.
        return transferencia() && !edit(e).isEmpty() ? edit(e) : senao;
    }
    // A ticked box makes the edit win even when it is empty.
    QString tremora(const char* e, const QString& senao) const { return transferencia() ? edit(e) : senao; }

    void totais(int l, int cPeso, int cQuantidade, int largura)
    {
        imp(l, cPeso, peso15(peso_));
        imp(l, cQuantidade, guias2::quantidade(quantidade_, QStringLiteral(",0.00"), largura));
    }

    // Rows here are absolute and must lie below the plant's last body row. Changing primeira or
    // linhas in forma() therefore means checking the matching case. The Onde value matters to
    // TremoraVevovo and VorlenaNorte only, which move a cell according to where the page closes.
    void bloco(Onde onde)
    {
        switch (p_) {
        case PlantaMedia::Tremora: {
            const QString sif = col("SIF_EMPRESA");
            imp(25, 22, col("NOTAS"));
            imp(25, 52, edit("edSerie"));
            totais(25, 70, 90, 9);
            imp(25, 110, graus(true));
            imp(27, 90, tremora("edtRemetente", sif + QStringLiteral(" - ") + remetente_));
            imp(28, 25, tremora("edtMarca", col("NOME_FANTASIA") + QStringLiteral(" - S.I.F.: ") + sif));
            imp(28, 90, consignatario());
            imp(29, 35, tremora("edtEstabelecimentoOrigem", col("ESTABELECIMENTO_ORIGEM")));
            imp(29, 90, tremora("edtEmbarcador", sif + QStringLiteral(" - ") + embarcador_));
            imp(30, 50, col("PLACA_VEICULO"));
            imp(30, 90, destino());
            imp(31, 35, horaLacre());
            imp(31, 90, lacreSif());
            imp(35, 54, tremora("edtPontoEmbarque", col("PONTO_EMBARQUE")).left(21), normal);
            data(35, 91, 103, 132, false, normal);
            return;
        }
        case PlantaMedia::TremoraVevovo: {
            const QString sif = col("SIF_EMPRESA");
            // When the page closes inside the observation, the notes go to column 27 instead of 23
            // and the series to 50 instead of 53.
            const bool obs = onde == Onde::Observacao;
            imp(30, obs ? 27 : 23, col("NOTAS"));
            imp(30, obs ? 50 : 53, edit("edSerie"));
            imp(30, 108, graus(true));
            totais(30, 66, 85, 10);
            imp(32, 88, tremora("edtRemetente", sif + QStringLiteral(" - ") + remetente_));
            imp(33, 88, consignatario());
            imp(34, 90, tremora("edtEmbarcador", sif + QStringLiteral(" - ") + embarcador_));
            imp(35, 50, col("PLACA_VEICULO"));
            imp(35, 88, destino());
            imp(36, 35, horaLacre());
            imp(36, 88, lacreSif());
            data(40, 75, 98, 125, true, normal);
            return;
        }
        case PlantaMedia::VorlenaNorte:
            imp(24, 22, col("NOTAS"));
            imp(24, 52, edit("edSerie"));
            imp(24, 116, graus(false));
            totais(24, 76, 96, 10);
            imp(26, 86, col("REMETENTE"));
            imp(27, 86, consignatario());
            // The origin starts at column 24 when the page closes between items and at 30 in the
            // other cases.
            if (!col("ESTABELECIMENTO_ORIGEM").isEmpty())
                imp(28, onde == Onde::Itens ? 24 : 30, col("ESTABELECIMENTO_ORIGEM"));
            imp(28, 86, col("EMBARCADOR"));
            imp(29, 28, col("MEIO_TRANSPORTE"));
            imp(29, 86, destino());
            imp(30, 30, format::TimeToStr(lacre()));
            imp(30, 86, lacreSif());
            imp(31, 61, vias());
            data(34, 78, 88, 128, false, normal);
            return;
        case PlantaMedia::Zoltara:
            imp(39, 19, col("NOTAS"));
            imp(39, 56, edit("edSerie"));
            totais(39, 73, 95, 10);
            imp(42, 23, col("PONTO_EMBARQUE"), comp20);
            imp(42, 84, remetente_, comp20);
            imp(44, 23, QStringLiteral("ZOLTARA"), comp20);
            imp(44, 88, consignatario(), comp20);
            imp(46, 33, QStringLiteral("S.I.F.: 8046"), comp20);
            imp(46, 88, embarcador_, comp20);
            imp(48, 26, col("MEIO_TRANSPORTE"), comp20);
            imp(48, 84, destino(), comp20);
            imp(50, 23, horaLacre(), comp20);
            // The test keeps the separator and the S.I.F. number from being printed without a seal
            // number.
            if (!col("NUMERO_LACRE").isEmpty())
                imp(50, 84, lacreSif(), comp20);
            imp(51, 71, vias());
            imp(54, 66, col("CIDADE").left(20));
            data(54, 97, 107, 127, true, comp17);
            return;
        case PlantaMedia::Bruvena:
            imp(24, 25, col("NOTAS"));
            imp(24, 52, edit("edSerie"));
            imp(24, 110, graus(true));
            totais(24, 70, 90, 9);
            imp(27, 31, bruvena("edtPontoEmbarque", col("PONTO_EMBARQUE")).left(21));
            imp(27, 90, bruvena("edtRemetente", col("REMETENTE")));
            imp(28, 25, bruvena("edtMarca", QStringLiteral("BRUVENA - S.I.F.: 6193")));
            imp(28, 90, consignatario());
            imp(29, 35, bruvena("edtEstabelecimentoOrigem", col("ESTABELECIMENTO_ORIGEM")));
            imp(29, 90, bruvena("edtEmbarcador", col("EMBARCADOR")));
            imp(30, 50, col("PLACA_VEICULO"));
            imp(30, 90, destino());
            imp(31, 39, horaLacre());
            imp(31, 90, lacreSif());
            imp(32, 80, edit("edVias"));
            // The city comes from the company's record here, where Zoltara takes it from the
            // CIDADE column.
            imp(35, 33, frame::PreencheEsquerda(empresa(j()).FieldByName(QStringLiteral("CIDADE"))->AsString(), 30), normal);
            data(35, 88, 99, 126, false, normal);
            return;
        }
    }

    // The date was settled once in imprime, so each page of a guide bears the same one. quatro
    // only affects how anoData writes the year.
    void data(int l, int dia, int mes, int ano, bool quatro, TFonte fonte)
    {
        imp(l, dia, diaData(data_), fonte);
        imp(l, mes, mesData(data_), fonte);
        imp(l, ano, anoData(data_, quatro), fonte);
    }

    void* variavel_;
    PlantaMedia p_;
    Forma f_;
    // The next row to be written, not the last one used.
    int linha_ = 0;
    // Sums of the current page only; quebra sets them back to zero.
    double peso_ = 0, quantidade_ = 0;
    // Taken once before the item loop, so they stay the same on each page, while destino() reads
    // its column again at each foot.
    QString consignatario_, remetente_, embarcador_;
    QDate data_;
};

} // namespace

void imprimeGuiaMedia(void* janela, PlantaMedia planta)
{
    Execucao(janela, planta).roda();
}

} // namespace talvo::layouts::guias2
