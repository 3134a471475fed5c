/*
 * Prints the small sanitary certificates by three routes that share a pattern: read the first row,
 * print and total the rows, break when the page is full, add the observation, print the data
 * block, complete the lot stamp. Execucao is driven by tables, taking positions from a Forma and
 * behaviour from a Membro, and serves Quelmar, Pendrix and Lunardo. ExecucaoOrmelo shifts its
 * columns by a base and leaves the block to a shared routine; ExecucaoOrvinha has longer pages and
 * rows that may take two lines. Page totals must be printed in the block before a break clears
 * them.
 */
#include "layouts/certificates2/U_CertificadosPequenos.h"

#include "frame/U_Rotinas.h"
#include "frame/U_Utilitarios.h"
#include "invoicing/FreteCTRCRegras.h"
#include "layouts/certificates2/DadosCertificado.h"
#include "layouts/certificates2/JanelaCertificadoInspecao.h"
#include "layouts/certificates2/QuadroCertificado.h"
#include "platform/db/Query.h"
#include "platform/format/DateTime.h"
#include "platform/format/Numbers.h"
#include "platform/textprint/TRDprint.h"

namespace talvo::layouts::certificados2 {

using namespace talvo::textprint;

namespace {

struct Cel {
    int l = 0, c = 0; // line 0: the form has no such cell
};

// One form's constants; every column absolute.
struct Forma {
    // The last item line is P + L - 1: 24 for 15 and 10, 23 for 12 and 12. The tables below fill
    // this struct by position, so a field added or moved here shifts the values of all the forms
    // without a compile error.
    int P, L;               // first item line, items per page
    int linhaAposBloco;     // where the data block leaves the current line
    int descricao, peso, quantidade, natureza;
    int texto, largura;     // observation and filler lines
    Cel continua;           // line 0: the current line
    Cel notas, serie, pesoTotal, quantidadeTotal, graus, embarque, remetente, marca, consignatario, origem, embarcador,
        transporte, destino, horaLacre, numeroLacre, vias;
    // The date is not a Cel: one line serves its parts, and only the city can be left out.
    int linhaData, cidade, dia, mes, ano; // cidade 0: not printed
};

// What differs between certificates besides positions. It is also filled by position, and several
// flags in a row are bool, so swapping two of them would go unnoticed by the compiler.
struct Membro {
    QString programa;            // of the edible query
    Forma comestivel;
    Forma naoComestivel;
    // The query still runs when this is set; only its answer no longer chooses the form.
    bool umaForma = false;       // COMESTIVEL only checks for products
    bool cabecalho = false;      // header values from the edits, issue date on the date line
    bool separaObservacao = false; // a blank between the observation's texts
    // A limit in characters, applied both to a typed consignee and to the one from the column when
    // the header is in use.
    int corteConsignatario = 0;  // 0: whole
    // When set, the number of copies prints even if it is zero; otherwise zero leaves the cell
    // blank.
    bool viasSempre = false;
};

// Quelmar: the edible form prints its numbers four columns further left.
const Forma kQuelmarComestivel{15, 10, 25, 4, 72, 92, 109, 4, 132, {0, 124},
    {25, 22}, {25, 55}, {25, 72}, {25, 92}, {25, 109}, {27, 33}, {27, 89}, {28, 33}, {28, 89}, {29, 33}, {29, 89},
    {30, 33}, {30, 89}, {31, 33}, {31, 89}, {33, 71}, 35, 62, 94, 107, 130};
const Forma kQuelmarNaoComestivel{12, 12, 25, 4, 76, 96, 113, 4, 132, {0, 124},
    {25, 22}, {25, 55}, {25, 76}, {25, 96}, {25, 113}, {}, {27, 89}, {}, {28, 89}, {}, {29, 89},
    {}, {30, 89}, {31, 33}, {31, 89}, {}, 35, 0, 75, 103, 121};
// Continuation line and column are given outright here, so the marker does not depend on where the
// block leaves the current line.
const Forma kPendrix{14, 10, 25, 5, 78, 95, 111, 5, 132, {25, 125},
    {24, 20}, {24, 54}, {24, 78}, {24, 95}, {24, 111}, {26, 25}, {26, 93}, {27, 24}, {27, 94}, {28, 28}, {28, 93},
    {29, 25}, {29, 92}, {30, 29}, {30, 93}, {31, 61}, 33, 0, 95, 105, 134};
const Forma kLunardo{12, 11, 24, 7, 75, 95, 120, 7, 130, {25, 125},
    {24, 25}, {24, 55}, {24, 75}, {24, 95}, {24, 120}, {26, 25}, {26, 87}, {27, 23}, {27, 89}, {28, 32}, {28, 88},
    {29, 25}, {29, 84}, {30, 32}, {30, 87}, {31, 64}, 34, 0, 87, 95, 132};

// One run for one form. Holds the Membro by reference, so the object passed in must outlive the
// run; the entry points pass static ones.
class Execucao {
public:
    Execucao(void* variavel, const Membro& m) : variavel_(variavel), m_(m) {}

    void roda()
    {
        janelaCertificado(variavel_); // another window: refused before anything is read
        // Called for single-form certificates too, ahead of any printing.
        const int comestivel = comestivelDosPedidos(m_.programa);
        // Must be settled before linha_ is set, since the first item line differs between forms.
        // Any answer other than 1 selects the second form when the certificate has two.
        f_ = (m_.umaForma || comestivel == 1) ? m_.comestivel : m_.naoComestivel;
        linha_ = f_.P;
        db::Query& q = itens(j());
        q.First();
        // Kept from the first row for the whole run; cabecalho may replace the consignee with the
        // typed one, but not the destination.
        primeiroConsignatario_ = coluna(j(), QStringLiteral("CONSIGNATARIO"));
        primeiroDestino_ = coluna(j(), QStringLiteral("DESTINO"));
        if (m_.cabecalho)
            cabecalho();

        // umaVez runs before the loop moves off the first row and is skipped when there are no
        // rows. concluir comes after the final block, so an exception while printing leaves it
        // uncalled.
        CarimboLotes carimbo(j(), QString());
        if (!q.IsEmpty())
            carimbo.umaVez();
        while (!q.Eof()) {
            // Before the row is printed and added, so a row that does not fit counts towards the
            // new page.
            quebra();
            const double peso = q.FieldByName(QStringLiteral("PESO"))->AsFloat();
            const double quantidade = q.FieldByName(QStringLiteral("QUANTIDADE"))->AsFloat();
            imp(linha_, f_.descricao, coluna(j(), QStringLiteral("DESCRICAO")));
            imp(linha_, f_.peso, frame::PreencheEsquerda(format::FormatFloat(QStringLiteral(",0.000"), peso), 15));
            imp(linha_, f_.quantidade, frame::PreencheEsquerda(format::FormatFloat(QStringLiteral(",0.00"), quantidade), 9));
            imp(linha_, f_.natureza, coluna(j(), QStringLiteral("NATUREZA_VOLUME")));
            quantidadePagina_ += quantidade;
            pesoPagina_ += peso;
            q.Next();
            ++linha_;
            plugin::PrintForm& w = j();
            // Written to the window after each row and before VerificaDiversosCertificado, so that
            // check finds this run's values. The totals are those of the current page, which
            // restart after a break.
            w.setField(QStringLiteral("ConsignatarioInicial"), primeiroConsignatario_);
            w.setField(QStringLiteral("DestinoInicial"), primeiroDestino_);
            w.setField(QStringLiteral("TotalQuantidade"), quantidadePagina_);
            w.setField(QStringLiteral("TotalPeso"), pesoPagina_);
            VerificaDiversosCertificado(w);
        }

        QString obs = observacao();
        // A text of 200 characters at width 132 gives a full line, then 68 characters followed by
        // 64 asterisks. The break test sits inside the loop, so an empty text never opens a page.
        while (!obs.isEmpty()) {
            quebra();
            const QString parte = obs.left(f_.largura);
            imp(linha_, f_.texto, parte + frame::ReplicaCaractere(u'*', f_.largura - int(parte.size())));
            obs.remove(0, parte.size());
            ++linha_;
        }
        // Fills the area to its last line, so nothing can be written in below the text. With no
        // rows and no text the whole area becomes asterisks; on a full page the loop does nothing.
        while (linha_ - f_.P < f_.L) {
            imp(linha_, f_.texto, frame::ReplicaCaractere(u'*', f_.largura));
            ++linha_;
        }
        blocoDados();
        carimbo.concluir();
    }

private:
    plugin::PrintForm& j() const { return janelaCertificado(variavel_); }

    void imp(int l, int c, const QString& t, TFonte estilo = comp17) { impressora(j()).ImpF(l, c, t, estilo, clNone); }

    void quebra()
    {
        // Equality holds because linha_ moves one line at a time and callers test before printing.
        if (linha_ - f_.P != f_.L)
            return;
        blocoDados();
        imp(f_.continua.l ? f_.continua.l : linha_, f_.continua.c, QStringLiteral("CONTINUA..."));
        impressora(j()).Novapagina();
        // Cleared after the block has printed them; linha_ returns to the form's first item line,
        // undoing the move made by the block.
        pesoPagina_ = quantidadePagina_ = 0;
        linha_ = f_.P;
    }

    // A limit of 0 means no cut; with 34, a longer name loses everything after its 34th character.
    QString cortado(const QString& t) const { return m_.corteConsignatario ? t.left(m_.corteConsignatario) : t; }

    // Runs on the first row, so the fallbacks are that row's values. Only certificates with the
    // header flag use it; the others read sender and shipper from the current row at each block.
    void cabecalho()
    {
        const auto editOu = [&](const char* edit, const char* col) {
            const QString t = texto(j(), QString::fromLatin1(edit));
            // Blanks alone count as not typed, but a typed value is kept with its own spacing.
            return t.trimmed().isEmpty() ? coluna(j(), QString::fromLatin1(col)) : t;
        };
        primeiroConsignatario_ = cortado(editOu("edit_consignatario", "CONSIGNATARIO"));
        remetente_ = editOu("edit_remetente", "REMETENTE");
        embarcador_ = editOu("edit_embarcador", "EMBARCADOR");
        emissao_ = data(j(), QStringLiteral("edit_data_emissao"));
        if (!emissao_.isValid())
            emissao_ = QDate::currentDate();
    }

    QString observacao() const
    {
        const QStringList partes{texto(j(), QStringLiteral("edObsGeral")).trimmed(), texto(j(), QStringLiteral("Memo1")).trimmed(),
                                 texto(j(), QStringLiteral("DBMemo1")).trimmed()};
        // Without the separator, "ABC" and "DEF" become "ABCDEF". With it, an empty part still
        // adds its blank.
        const QString t = frame::JuntaLinhas(partes.join(m_.separaObservacao ? QStringLiteral(" ") : QString()));
        // Tested before the prefix is added; otherwise a blank text would print a line with
        // nothing but "OBS: ".
        return t.trimmed().isEmpty() ? QString() : QStringLiteral("OBS: ") + t;
    }

    QString transferencia(const char* edit, const QString& senao) const
    {
        // A marked box takes the edit even when it is empty; the fallback serves only the unmarked
        // case.
        return marcado(j(), QStringLiteral("CheckBox2")) ? texto(j(), QString::fromLatin1(edit)) : senao;
    }

    // Prints the cells the form has, using the page totals as they stand. Column values come from
    // the row current at the call: the pending row at a break, the last one after the loop.
    void blocoDados()
    {
        const plugin::PrintForm& w = j();
        const auto cel = [&](const Cel& c, const QString& t) {
            // The single place where a missing cell is skipped, so the calls below need no test of
            // their own for the form.
            if (c.l)
                imp(c.l, c.c, t);
        };
        const bool diversos = marcado(w, QStringLiteral("DiversosConsignatarios"));
        const QString notas = texto(w, QStringLiteral("edit_notas"));
        cel(f_.notas, notas.isEmpty() ? coluna(w, QStringLiteral("NOTAS")) : notas);
        cel(f_.serie, texto(w, QStringLiteral("edSerie")));
        cel(f_.pesoTotal, frame::PreencheEsquerda(format::FormatFloat(QStringLiteral(",0.000"), pesoPagina_), 15));
        cel(f_.quantidadeTotal, frame::PreencheEsquerda(format::FormatFloat(QStringLiteral(",0.000"), quantidadePagina_), 9));
        cel(f_.graus, texto(w, QStringLiteral("edGrau1")) + u' ' + texto(w, QStringLiteral("edGrau2")));
        cel(f_.embarque, transferencia("edtPontoEmbarque", coluna(w, QStringLiteral("PONTO_EMBARQUE"))));
        cel(f_.marca, transferencia("edtMarca", coluna(w, QStringLiteral("MARCA"))));
        QString origem;
        // Three sources in order: the transfer edit, the item's registered establishment, and, if
        // that is empty, the brand joined with the SIF number.
        if (marcado(w, QStringLiteral("CheckBox2")))
            origem = texto(w, QStringLiteral("edtEstabelecimentoOrigem"));
        else if (!coluna(w, QStringLiteral("ESTABELECIMENTO_ORIGEM")).isEmpty())
            origem = coluna(w, QStringLiteral("ESTABELECIMENTO_ORIGEM"));
        else
            origem = coluna(w, QStringLiteral("MARCA")) + QStringLiteral(" - S.I.F ") + coluna(w, QStringLiteral("SIF"));
        cel(f_.origem, origem);
        cel(f_.transporte, QStringLiteral("RODOVIARIO - ") + coluna(w, QStringLiteral("PLACA_VEICULO")));
        const QTime lacre = hora(w, QStringLiteral("VuvoduDateTimeEdit3"));
        // A time of 00:00 leaves the cell blank, so a seal set at midnight is not shown.
        if (lacre != QTime(0, 0))
            cel(f_.horaLacre, format::TimeToStr(lacre));
        cel(f_.numeroLacre, coluna(w, QStringLiteral("NUMERO_LACRE")));
        cel(f_.remetente, transferencia("edtRemetente", m_.cabecalho ? remetente_ : coluna(w, QStringLiteral("REMETENTE"))));
        const QString editConsignatario = texto(w, QStringLiteral("edit_consignatario"));
        // The typed name wins even when the consignees are mixed; "DIVERSOS" comes next, and the
        // first row's consignee is the last resort.
        cel(f_.consignatario, !editConsignatario.isEmpty() ? cortado(editConsignatario)
                              : diversos                 ? QStringLiteral("DIVERSOS")
                                                         : primeiroConsignatario_);
        // The window may lack this query; a null pointer just skips the reopening.
        if (db::Query* sif = w.query(QStringLiteral("Q_SIF"))) {
            sif->Close();
            sif->Open();
        }
        cel(f_.embarcador, transferencia("edtEmbarcador", m_.cabecalho ? embarcador_ : coluna(w, QStringLiteral("EMBARCADOR"))));
        const QString editDestino = texto(w, QStringLiteral("edit_destino"));
        // Same order as for the consignee, except that the fallback is the current row's
        // destination and not the first one's.
        cel(f_.destino, !editDestino.isEmpty() ? editDestino
                        : diversos             ? QStringLiteral("DIVERSOS")
                                               : coluna(w, QStringLiteral("DESTINO")));
        const double vias = numero(w, QStringLiteral("edVias"));
        // With viasSempre the form alone decides, so zero copies print as "00"; without it the
        // number has to be above zero.
        if (m_.viasSempre ? f_.vias.l != 0 : vias > 0)
            cel(f_.vias, format::FormatFloat(QStringLiteral("00"), vias));

        // The typed issue date is loaded only by cabecalho; without the header emissao_ stays
        // invalid and must not be used.
        const QDate d = m_.cabecalho ? emissao_ : QDate::currentDate();
        if (f_.cidade)
            imp(f_.linhaData, f_.cidade,
                frame::PreencheEsquerda(empresa(w).FieldByName(QStringLiteral("CIDADE"))->AsString() + u',', 30), normal);
        imp(f_.linhaData, f_.dia, diaData(d), normal);
        imp(f_.linhaData, f_.mes, mesData(d), normal);
        imp(f_.linhaData, f_.ano, anoData(d, false), normal);
        // Needed by quebra for its marker; after the final block nothing reads it.
        linha_ = f_.linhaAposBloco;
    }

    void* variavel_;
    const Membro& m_;
    Forma f_{};
    int linha_ = 0;
    double pesoPagina_ = 0;
    double quantidadePagina_ = 0;
    QString primeiroConsignatario_, primeiroDestino_, remetente_, embarcador_;
    QDate emissao_;
};

// Ormelo: the data block is the shared one, every column from the window's ColunaBase.
class ExecucaoOrmelo {
public:
    explicit ExecucaoOrmelo(void* variavel) : variavel_(variavel) {}

    void roda()
    {
        janelaCertificado(variavel_);
        // The base moves all columns of the run together: with -10 the description goes from
        // column 20 to 10 and the weight from 98 to 88. It is stored on the window because the
        // shared block receives nothing but the window.
        b_ = metodoC() ? -10 : 0;
        j().setField(QStringLiteral("ColunaBase"), b_);
        db::Query& q = itens(j());
        q.First();
        const QString primeiroConsignatario = coluna(j(), QStringLiteral("CONSIGNATARIO"));
        const QString primeiroDestino = coluna(j(), QStringLiteral("DESTINO"));
        CarimboLotes carimbo(j(), QStringLiteral("/*PRG# 6111*/"));
        if (!q.IsEmpty())
            carimbo.umaVez();
        int impressas = 0;
        while (!q.Eof()) {
            quebra();
            const double peso = q.FieldByName(QStringLiteral("PESO"))->AsFloat();
            const double quantidade = q.FieldByName(QStringLiteral("QUANTIDADE"))->AsFloat();
            imp(linha_, b_ + 20, coluna(j(), QStringLiteral("DESCRICAO")));
            imp(linha_, b_ + 98, frame::PreencheEsquerda(format::FormatFloat(QStringLiteral(",0.000"), peso), 15));
            imp(linha_, b_ + 117, frame::PreencheEsquerda(format::FormatFloat(QStringLiteral(",0.00"), quantidade), 12));
            imp(linha_, b_ + 137, coluna(j(), QStringLiteral("NATUREZA_VOLUME")));
            quantidadePagina_ += quantidade;
            pesoPagina_ += peso;
            q.Next();
            ++linha_;
            ++impressas;
            plugin::PrintForm& w = j();
            // The shared data block is handed only the window, so the page totals are left there
            // row by row, ahead of any block that may follow.
            w.setField(QStringLiteral("ConsignatarioInicial"), primeiroConsignatario);
            w.setField(QStringLiteral("DestinoInicial"), primeiroDestino);
            w.setField(QStringLiteral("TotalQuantidade"), quantidadePagina_);
            w.setField(QStringLiteral("TotalPeso"), pesoPagina_);
            VerificaDiversosCertificado(w);
        }
        if (impressas >= 10)
            imp(linha_, b_ + 140, QStringLiteral("FINALIZADO   "));

        const QString memo = texto(j(), QStringLiteral("Memo1"));
        // A full page without a memo skips this part, which avoids opening a page just for a line
        // of asterisks.
        if (!memo.isEmpty() || linha_ - kP < kL) {
            quebra();
            // After a break the page is still empty, so the separator is left out and the text
            // starts on the first line.
            if (linha_ != kP) {
                imp(linha_, b_ + 15, frame::ReplicaCaractere(u'*', 89), normal);
                ++linha_;
            }
        }
        // Chunks of 126 from the untrimmed memo, three at most; the third taken from 253
        // characters on, so a text of exactly 253 keeps its last one.
        const qsizetype tamanho = memo.trimmed().size();
        // The pairs are the length that must be exceeded and the start of the piece. A text of 200
        // characters passes 1 and 126 but not 252, so it prints two lines.
        for (const auto& [acima, inicio] : {std::pair{1, 0}, std::pair{126, 126}, std::pair{252, 252}}) {
            if (tamanho <= acima)
                break;
            quebra();
            imp(linha_, b_ + 15, invoicing::RemoveChar(memo.mid(inicio, 126).trimmed()));
            ++linha_;
        }
        ImprimeDadosCertificadoOrmelo(j());
        carimbo.concluir();
    }

private:
    static constexpr int kP = 12, kL = 10;

    plugin::PrintForm& j() const { return janelaCertificado(variavel_); }

    void imp(int l, int c, const QString& t, TFonte estilo = comp17) { impressora(j()).ImpF(l, c, t, estilo, clNone); }

    void quebra()
    {
        if (linha_ - kP != kL)
            return;
        ImprimeDadosCertificadoOrmelo(j());
        imp(linha_ - 1, b_ + 140, QStringLiteral("CONTINUA..."));
        impressora(j()).Novapagina();
        pesoPagina_ = quantidadePagina_ = 0;
        linha_ = kP;
    }

    void* variavel_;
    int b_ = 0;
    int linha_ = kP;
    double pesoPagina_ = 0;
    double quantidadePagina_ = 0;
};

// Orvinha: pages of 22 rows from line 15, an optional validity line under a row, the data
// block at fixed lines 38 to 51.
class ExecucaoOrvinha {
public:
    explicit ExecucaoOrvinha(void* variavel) : variavel_(variavel) {}

    void roda()
    {
        janelaCertificado(variavel_);
        db::Query& q = itens(j());
        q.First();
        // Typed header values replace the first row's columns unless they are blank; all three
        // names then hold for the whole run.
        const auto editOu = [&](const char* edit, const char* col) {
            const QString t = texto(j(), QString::fromLatin1(edit));
            return t.trimmed().isEmpty() ? coluna(j(), QString::fromLatin1(col)) : t;
        };
        consignatario_ = editOu("edit_consignatario", "CONSIGNATARIO");
        remetente_ = editOu("edit_remetente", "REMETENTE");
        embarcador_ = editOu("edit_embarcador", "EMBARCADOR");
        emissao_ = data(j(), QStringLiteral("edit_data_emissao"));
        if (!emissao_.isValid())
            emissao_ = QDate::currentDate();
        const QString primeiroDestino = coluna(j(), QStringLiteral("DESTINO"));
        CarimboLotes carimbo(j(), QStringLiteral("/*PRG# 6111*/"));
        if (!q.IsEmpty())
            carimbo.umaVez();
        while (!q.Eof()) {
            // The marker belongs on the last line printed, which is one above linha_, whether that
            // is a row or its validity line.
            if (cheia())
                quebra(linha_ - 1);
            const double peso = q.FieldByName(QStringLiteral("PESO"))->AsFloat();
            const double quantidade = q.FieldByName(QStringLiteral("QUANTIDADE"))->AsFloat();
            imp(linha_, 7, coluna(j(), QStringLiteral("DESCRICAO")));
            imp(linha_, 93, frame::PreencheEsquerda(format::FormatFloat(QStringLiteral(",0.000"), peso), 15));
            imp(linha_, 113, frame::PreencheEsquerda(format::FormatFloat(QStringLiteral(",0.00"), quantidade), 12));
            imp(linha_, 130, coluna(j(), QStringLiteral("NATUREZA_VOLUME")));
            const QString validade = coluna(j(), QStringLiteral("PRODUCAO_VALIDADE_PRODUTO")).trimmed();
            // The extra line needs both a text and the marked box. It moves linha_ once more, so
            // such a row uses two lines of the page.
            if (!validade.isEmpty() && marcado(j(), QStringLiteral("CheckBox1"))) {
                ++linha_;
                imp(linha_, 7, validade + frame::ReplicaCaractere(u'*', 150 - int(validade.size())));
            }
            pesoPagina_ += peso;
            quantidadePagina_ += quantidade;
            q.Next();
            ++linha_;
            plugin::PrintForm& w = j();
            w.setField(QStringLiteral("ConsignatarioInicial"), consignatario_);
            w.setField(QStringLiteral("DestinoInicial"), primeiroDestino);
            w.setField(QStringLiteral("TotalQuantidade"), quantidadePagina_);
            w.setField(QStringLiteral("TotalPeso"), pesoPagina_);
            VerificaDiversosCertificado(w);
        }
        const QString memo = frame::JuntaLinhas(texto(j(), QStringLiteral("Memo1")).trimmed());
        QString obs = memo.trimmed().isEmpty() ? QString() : QStringLiteral("OBS: ") + memo;
        while (!obs.isEmpty()) {
            // Here the marker goes on the line after the last one printed: 37 when the area is
            // exactly full, where the row loop would use 36.
            if (cheia())
                quebra(linha_);
            const QString parte = obs.left(150);
            imp(linha_, 7, parte + frame::ReplicaCaractere(u'*', 150 - int(parte.size())));
            obs.remove(0, parte.size());
            ++linha_;
        }
        // Rows and text may already have passed the limit by one line, in which case nothing is
        // filled.
        while (linha_ - kP < kL) {
            imp(linha_, 7, frame::ReplicaCaractere(u'*', 150));
            ++linha_;
        }
        blocoDados();
        carimbo.concluir();
    }

private:
    static constexpr int kP = 15, kL = 22;

    plugin::PrintForm& j() const { return janelaCertificado(variavel_); }

    void imp(int l, int c, const QString& t, TFonte estilo = comp17) { impressora(j()).ImpF(l, c, t, estilo, clNone); }

    bool cheia() const { return linha_ - kP >= kL; }

    // The caller chooses the marker's line because rows and observation place it differently.
    // linha_ is passed by value, so resetting it at the end does not disturb the marker.
    void quebra(int linhaContinua)
    {
        blocoDados();
        imp(linhaContinua, 135, QStringLiteral("CONTINUA..."));
        impressora(j()).Novapagina();
        pesoPagina_ = quantidadePagina_ = 0;
        linha_ = kP;
    }

    QString transferencia(const char* edit, const QString& senao) const
    {
        return marcado(j(), QStringLiteral("CheckBox2")) ? texto(j(), QString::fromLatin1(edit)) : senao;
    }

    void blocoDados()
    {
        const plugin::PrintForm& w = j();
        const bool diversos = marcado(w, QStringLiteral("DiversosConsignatarios"));
        const QString notas = texto(w, QStringLiteral("edit_notas"));
        imp(38, 20, notas.isEmpty() ? coluna(w, QStringLiteral("NOTAS")) : notas);
        imp(38, 78, texto(w, QStringLiteral("edSerie")));
        // Only the weight total has a cell here; the page quantity goes no further than the
        // window's TotalQuantidade field.
        imp(38, 93, frame::PreencheEsquerda(format::FormatFloat(QStringLiteral(",0.000"), pesoPagina_), 15));
        imp(38, 130, texto(w, QStringLiteral("edGrau1")) + u' ' + texto(w, QStringLiteral("edGrau2")));
        imp(41, 29, transferencia("edtPontoEmbarque", coluna(w, QStringLiteral("PONTO_EMBARQUE"))));
        imp(41, 96, transferencia("edtRemetente", remetente_));
        imp(42, 28, transferencia("edtMarca", coluna(w, QStringLiteral("MARCA"))));
        const QString editConsignatario = texto(w, QStringLiteral("edit_consignatario"));
        imp(42, 98, !editConsignatario.isEmpty() ? editConsignatario : diversos ? QStringLiteral("DIVERSOS") : consignatario_);
        // Unlike the table-driven forms, the origin cell stays blank when the box is unmarked and
        // metodoC() is false.
        if (marcado(w, QStringLiteral("CheckBox2")))
            imp(43, 35, texto(w, QStringLiteral("edtEstabelecimentoOrigem")));
        else if (metodoC())
            imp(43, 35, !coluna(w, QStringLiteral("ESTABELECIMENTO_ORIGEM")).isEmpty()
                            ? coluna(w, QStringLiteral("ESTABELECIMENTO_ORIGEM"))
                            : coluna(w, QStringLiteral("MARCA")) + QStringLiteral(" - S.I.F ") + coluna(w, QStringLiteral("SIF")));
        imp(43, 95, transferencia("edtEmbarcador", embarcador_));
        imp(44, 28, coluna(w, QStringLiteral("MEIO_TRANSPORTE")));
        const QString editDestino = texto(w, QStringLiteral("edit_destino"));
        imp(44, 93, !editDestino.isEmpty() ? editDestino : diversos ? QStringLiteral("DIVERSOS") : coluna(w, QStringLiteral("DESTINO")));
        const QTime lacre = hora(w, QStringLiteral("VuvoduDateTimeEdit3"));
        if (lacre != QTime(0, 0))
            imp(45, 43, format::TimeToStr(lacre));
        imp(46, 25, coluna(w, QStringLiteral("NUMERO_LACRE")));
        const double vias = numero(w, QStringLiteral("edVias"));
        if (vias > 0)
            imp(47, 94, format::FormatFloat(QStringLiteral("00"), vias));
        imp(51, 67, frame::PreencheEsquerda(coluna(w, QStringLiteral("CIDADE")), 24), normal);
        // The issue date settled at the start of the run, so all pages carry the same date even if
        // the run crosses midnight.
        imp(51, 115, diaData(emissao_), normal);
        imp(51, 124, mesData(emissao_), normal);
        imp(51, 152, anoData(emissao_, true), normal);
    }

    void* variavel_;
    int linha_ = kP;
    double pesoPagina_ = 0;
    double quantidadePagina_ = 0;
    QString consignatario_, remetente_, embarcador_;
    QDate emissao_;
};

} // namespace

void ImprimeCertificadoSanitarioOrvinha(void* janela)
{
    ExecucaoOrvinha(janela).roda();
}

void ImprimeCertificadoSanitarioOrmelo(void* janela)
{
    ExecucaoOrmelo(janela).roda();
}

void ImprimeCertificadoSanitarioQuelmar(void* janela)
{
    // Static because the run keeps a reference to it; it is built on the first call and reused.
    // The one certificate here with two different forms, so the query's answer matters.
    static const Membro m{QStringLiteral("8641"), kQuelmarComestivel, kQuelmarNaoComestivel, false, false, false, 0, true};
    Execucao(janela, m).roda();
}

void ImprimeCertificadoSanitarioPendrix(void* janela)
{
    // The same form is given twice, and the single-form flag makes the choice independent of the
    // query. The 0 leaves the consignee uncut.
    static const Membro m{QStringLiteral("8936"), kPendrix, kPendrix, true, true, true, 0, false};
    Execucao(janela, m).roda();
}

void ImprimeCertificadoSanitarioLunardo(void* janela)
{
    // Set up like Pendrix but with its own positions and the consignee limited to 34 characters.
    static const Membro m{QStringLiteral("8992"), kLunardo, kLunardo, true, true, true, 34, false};
    Execucao(janela, m).roda();
}

} // namespace talvo::layouts::certificados2
