#include "layouts/certificates2/U_CertificadosGrandes.h"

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
    int l = 0, c = 0;
};

// One form's constants: item area, item columns and the data block's cells.
struct Forma {
    int P, L;
    int descricao, peso, quantidade, natureza;
    int texto; // filler and observation column
    Cel notas, serie, pesoTotal, quantidadeTotal, graus, embarque, remetente, marca, consignatario, origem, embarcador,
        placas, destino, horaLacre, numeroLacre, vias;
    int linhaData, cidade, dia, mes, ano;
};

enum class Datas { Emissao, PorParametro, VistralQuebras };
enum class Onde { Quebra, Fechamento, Fim };

struct Membro {
    Forma comestivel;
    Forma naoComestivel;
    QString programa = QStringLiteral("/*PRG# 6111*/");
    bool programaNoUpdate = false;
    bool naoComestivelComoComestivel = false;
    bool hojeSemEmissao = false;
    bool placaVeiculo = false;
    bool memoSemTrim = false;
    bool ruvel = false;
    bool jurevo = false;
    bool vistral = false;
    Datas datas = Datas::Emissao;
};

const Forma kMonteivaComestivel{16, 18, 8, 80, 103, 122, 8,
    {35, 30}, {35, 60}, {35, 80}, {35, 103}, {35, 122}, {37, 37}, {37, 106}, {39, 37}, {39, 106}, {41, 49}, {41, 106},
    {43, 36}, {43, 106}, {45, 49}, {45, 106}, {47, 99}, 50, 64, 101, 115, 150};
const Forma kMonteivaNaoComestivel{19, 14, 8, 78, 100, 119, 8,
    {34, 30}, {34, 60}, {34, 78}, {34, 100}, {34, 120}, {36, 37}, {36, 106}, {38, 37}, {38, 106}, {40, 49}, {40, 106},
    {42, 36}, {42, 106}, {45, 49}, {45, 106}, {47, 95}, 49, 62, 101, 115, 150};

Forma praxedo(int cidade)
{
    return {17, 12, 8, 85, 106, 130, 8,
        {29, 30}, {29, 60}, {29, 85}, {29, 106}, {29, 132}, {33, 37}, {33, 106}, {35, 37}, {35, 106}, {37, 40}, {37, 106},
        {39, 34}, {39, 106}, {41, 49}, {41, 106}, {43, 85}, 47, cidade, 101, 117, 150};
}

Forma ruvel(int graus, int cidade)
{
    return {20, 16, 8, 77, 100, 130, 8,
        {38, 30}, {38, 60}, {38, 77}, {38, 100}, {38, graus}, {40, 37}, {40, 110}, {42, 37}, {42, 112}, {44, 40}, {44, 112},
        {46, 34}, {46, 112}, {48, 49}, {48, 112}, {50, 90}, 53, cidade, 101, 117, 150};
}

const Forma kJurevoComestivel{18, 16, 12, 84, 107, 126, 12,
    {35, 34}, {35, 64}, {35, 84}, {35, 107}, {35, 126}, {37, 41}, {37, 110}, {39, 41}, {39, 110}, {41, 53}, {41, 110},
    {43, 40}, {43, 110}, {45, 53}, {45, 110}, {47, 103}, 49, 57, 96, 112, 146};
const Forma kJurevoNaoComestivel{18, 14, 12, 82, 104, 123, 12,
    {34, 34}, {34, 64}, {34, 82}, {34, 104}, {34, 124}, {36, 41}, {36, 110}, {38, 41}, {38, 110}, {40, 53}, {40, 110},
    {42, 40}, {42, 110}, {45, 53}, {45, 110}, {47, 99}, 49, 66, 105, 119, 154};

const Forma kVistralComestivel{20, 16, 8, 80, 103, 122, 8,
    {37, 30}, {37, 60}, {37, 80}, {37, 103}, {37, 122}, {40, 37}, {40, 106}, {41, 37}, {41, 110}, {43, 49}, {43, 110},
    {44, 36}, {44, 106}, {44, 49}, {45, 106}, {47, 88}, 53, 64, 101, 115, 150};
const Forma kVistralNaoComestivel{24, 11, 8, 78, 100, 119, 8,
    {36, 30}, {36, 60}, {36, 78}, {36, 100}, {39, 120}, {39, 37}, {39, 106}, {41, 37}, {41, 106}, {43, 49}, {43, 106},
    {45, 36}, {45, 106}, {45, 49}, {47, 110}, {50, 88}, 53, 52, 86, 105, 140};

// One call's run: the window is read through the host's variable at every step.
class Execucao {
public:
    Execucao(void* variavel, const Membro& m) : variavel_(variavel), m_(m) {}

    void roda()
    {
        janelaCertificado(variavel_); // another window: refused before anything is read
        db::Query& q = itens(j());
        const int comestivel = comestivelDoPedido(q.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->AsInteger());
        if (m_.vistral) {
            TRDprint& rd = impressora(j());
            rd.TamanhoQteLinhas = 57;
            rd.TamanhoQteColunas = 155;
            rd.TamanhoQteLPP = Oito;
            rd.FonteTamanhoPadrao = S20cpp;
        }
        comestivel_ = comestivel == 1 || m_.naoComestivelComoComestivel;
        f_ = comestivel_ ? m_.comestivel : m_.naoComestivel;

        linha_ = f_.P;
        q.First();
        cabecalho();
        obs_ = textoObservacao();
        nObs_ = int((obs_.size() + 119) / 120);
        limite_ = f_.P + f_.L - 1 - nObs_;

        CarimboLotes carimbo(j(), m_.programa, m_.programaNoUpdate);
        while (!q.Eof()) {
            ++linhaNumero_;
            carimbo.porLinha(q.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->AsInteger(),
                             q.FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO"))->AsInteger());
            if (linhaNumero_ + nObs_ > f_.L && linha_ == f_.P + f_.L) {
                blocoDados(Onde::Quebra);
                linha_ = f_.P;
                impressora(j()).Novapagina();
                pesoPagina_ = quantidadePagina_ = 0;
            }
            const double peso = q.FieldByName(QStringLiteral("PESO"))->AsFloat();
            const double quantidade = q.FieldByName(QStringLiteral("QUANTIDADE"))->AsFloat();
            imp(linha_, f_.descricao, coluna(j(), QStringLiteral("DESCRICAO")));
            imp(linha_, f_.peso, frame::PreencheEsquerda(format::FormatFloat(QStringLiteral(",0.000"), peso), 15));
            imp(linha_, f_.quantidade, frame::PreencheEsquerda(format::FormatFloat(QStringLiteral(",0.00"), quantidade), 10));
            imp(linha_, f_.natureza, coluna(j(), QStringLiteral("NATUREZA_VOLUME")));
            quantidadePagina_ += quantidade;
            pesoPagina_ += peso;
            q.Next();
            ++linha_;
            VerificaDiversosCertificado(j());
            if (linhaNumero_ == f_.L - nObs_)
                while (!obs_.isEmpty())
                    linhaObservacao();
        }
        if (linhaNumero_ != f_.L - nObs_)
            obs_ = textoObservacao();
        const int fim = f_.P + f_.L;
        while (!(obs_.isEmpty() && linha_ == fim)) {
            if (linha_ == fim && !obs_.isEmpty()) {
                blocoDados(Onde::Fechamento);
                linha_ = f_.P;
                impressora(j()).Novapagina();
                pesoPagina_ = quantidadePagina_ = 0;
                limite_ = f_.P + f_.L - 1 - nObs_;
            }
            if (linha_ < fim && linha_ <= limite_) {
                imp(linha_, f_.texto, frame::ReplicaCaractere(u'x', 120));
                ++linha_;
            }
            if (linha_ > limite_ && linha_ < fim)
                linhaObservacao();
            if (linha_ > fim)
                break; // cannot happen; keeps a bad state from looping
        }
        blocoDados(Onde::Fim);
        carimbo.concluir();
    }

private:
    plugin::PrintForm& j() const { return janelaCertificado(variavel_); }

    void imp(int l, int c, const QString& t) { impressora(j()).ImpF(l, c, t, comp17, clNone); }

    QString textoObservacao() const
    {
        const QString memo = texto(j(), QStringLiteral("Memo1"));
        return ((m_.memoSemTrim ? memo : memo.trimmed()) + u' ' + coluna(j(), QStringLiteral("OBSERVACAO_CERTIFICADO"))).trimmed();
    }

    void linhaObservacao()
    {
        imp(linha_, f_.texto, invoicing::RemoveChar(obs_.left(120).trimmed()));
        obs_.remove(0, 120);
        ++linha_;
    }

    static QString editOu(const QString& edit, const QString& coluna)
    {
        return edit.trimmed().isEmpty() ? coluna : edit;
    }

    void cabecalho()
    {
        consignatario_ = editOu(texto(j(), QStringLiteral("edit_consignatario")), coluna(j(), QStringLiteral("CONSIGNATARIO")));
        embarcador_ = editOu(texto(j(), QStringLiteral("edit_embarcador")), coluna(j(), QStringLiteral("EMBARCADOR")));
        if (m_.jurevo && !comestivel_) {
            // The inedible form of these two companies names its shipper itself.
            const int codigo = int(colunaNumero(j(), QStringLiteral("CODIGO_EMPRESA")));
            if (codigo == 2)
                embarcador_ = QStringLiteral("FRIGORIFICO GRAVELO S/A");
            else if (codigo == 6)
                embarcador_ = QStringLiteral("IND. COM. ALIM. VALMIRA LTDA");
        }
        if (!m_.vistral)
            remetente_ = editOu(texto(j(), QStringLiteral("edit_remetente")), coluna(j(), QStringLiteral("REMETENTE")));
        emissao_ = data(j(), QStringLiteral("edit_data_emissao"));
        if (!emissao_.isValid())
            emissao_ = m_.hojeSemEmissao ? QDate::currentDate()
                                         : itens(j()).FieldByName(QStringLiteral("DATA_EMISSAO"))->AsDateTime().date();
    }

    QString transferencia(const char* edit, const QString& senao) const
    {
        return marcado(j(), QStringLiteral("CheckBox2")) ? texto(j(), QString::fromLatin1(edit)) : senao;
    }

    void blocoDados(Onde onde)
    {
        const plugin::PrintForm& w = j();
        const bool diversos = marcado(w, QStringLiteral("DiversosConsignatarios"));
        const auto cel = [&](const Cel& c, const QString& t) { imp(c.l, c.c, t); };

        const QString notas = texto(w, QStringLiteral("edit_notas"));
        cel(f_.notas, notas.isEmpty() ? coluna(w, QStringLiteral("NOTAS")) : notas);
        cel(f_.serie, texto(w, QStringLiteral("edSerie")));
        cel(f_.pesoTotal, frame::PreencheEsquerda(format::FormatFloat(QStringLiteral(",0.000"), pesoPagina_), 15));
        cel(f_.quantidadeTotal, frame::PreencheEsquerda(format::FormatFloat(QStringLiteral(",0.00"), quantidadePagina_), 10));
        if (texto(w, QStringLiteral("edGrau1")) != QLatin1String("0"))
            cel(f_.graus, texto(w, QStringLiteral("edGrau1")) + u' ' + texto(w, QStringLiteral("edGrau2")));
        cel(f_.embarque, transferencia("edtPontoEmbarque", coluna(w, QStringLiteral("PONTO_EMBARQUE"))));
        cel(f_.remetente, transferencia("edtRemetente", m_.vistral ? QStringLiteral("FRIGORIFICO VISTRAL LTDA") : remetente_));
        cel(f_.marca, transferencia("edtMarca", coluna(w, QStringLiteral("MARCA"))));

        const QString editConsignatario = texto(w, QStringLiteral("edit_consignatario"));
        Cel celConsignatario = f_.consignatario;
        if (!editConsignatario.isEmpty()) {
            cel(celConsignatario, editConsignatario.left(m_.ruvel ? 36 : editConsignatario.size()));
        } else {
            if (m_.ruvel && !comestivel_ && onde == Onde::Fim)
                celConsignatario.c = 115;
            cel(celConsignatario, diversos ? QStringLiteral("DIVERSOS") : consignatario_.left(m_.ruvel ? 36 : consignatario_.size()));
        }

        QString origem;
        if (marcado(w, QStringLiteral("CheckBox2")))
            origem = texto(w, QStringLiteral("edtEstabelecimentoOrigem"));
        else if (!coluna(w, QStringLiteral("ESTABELECIMENTO_ORIGEM")).isEmpty())
            origem = coluna(w, QStringLiteral("ESTABELECIMENTO_ORIGEM"));
        else if (!m_.vistral && !texto(w, QStringLiteral("EdtSIF")).trimmed().isEmpty())
            origem = QStringLiteral("SIF - ") + texto(w, QStringLiteral("EdtSIF"));
        else
            origem = QStringLiteral("SIF - ") + coluna(w, QStringLiteral("SIF"));
        cel(f_.origem, origem);
        cel(f_.embarcador, transferencia("edtEmbarcador", embarcador_));
        cel(f_.placas, QStringLiteral("ROD: ") + coluna(w, m_.placaVeiculo ? QStringLiteral("PLACA_VEICULO") : QStringLiteral("PLACAS")));

        const QString editDestino = texto(w, QStringLiteral("edit_destino"));
        if (!editDestino.isEmpty()) {
            cel(f_.destino, editDestino);
        } else {
            Cel c = f_.destino;
            if (m_.ruvel && comestivel_ && onde == Onde::Fim)
                c.c = 115;
            cel(c, diversos ? QStringLiteral("DIVERSOS") : coluna(w, QStringLiteral("DESTINO")));
        }

        const QTime lacre = hora(w, QStringLiteral("VuvoduDateTimeEdit3"));
        if (lacre != QTime(0, 0))
            cel(f_.horaLacre, format::TimeToStr(lacre));
        else if (m_.ruvel)
            cel(f_.horaLacre, QStringLiteral("XXXXXX"));
        Cel numeroLacre = f_.numeroLacre;
        if (m_.ruvel && ((!comestivel_ && onde == Onde::Quebra) || (comestivel_ && onde == Onde::Fim)))
            numeroLacre.c = 115;
        cel(numeroLacre, coluna(w, QStringLiteral("NUMERO_LACRE")));
        const double vias = numero(w, QStringLiteral("edVias"));
        if (vias > 0)
            cel(f_.vias, format::FormatFloat(QStringLiteral("00"), vias));

        QDate d = emissao_;
        const bool porParametro = m_.datas == Datas::PorParametro
            || (m_.datas == Datas::VistralQuebras && comestivel_ && onde != Onde::Fim);
        if (porParametro) {
            db::Query* verifica = w.query(QStringLiteral("Q_Verifica_Imprime_Dados"));
            if (!(verifica && verifica->FieldByName(QStringLiteral("IMPRIME_DADOS_CERTIFICADO"))->AsInteger() == 1))
                d = QDate::currentDate();
        }
        imp(f_.linhaData, f_.cidade, frame::PreencheEsquerda(empresa(w).FieldByName(QStringLiteral("CIDADE"))->AsString(), 30));
        imp(f_.linhaData, f_.dia, diaData(d));
        imp(f_.linhaData, f_.mes, mesData(d));
        imp(f_.linhaData, f_.ano, anoData(d, !m_.ruvel));
    }

    void* variavel_;
    const Membro& m_;
    Forma f_{};
    bool comestivel_ = true;
    int linha_ = 0;
    int linhaNumero_ = 0;
    QString obs_;
    int nObs_ = 0;
    int limite_ = 0;
    double pesoPagina_ = 0;
    double quantidadePagina_ = 0;
    QString consignatario_, embarcador_, remetente_;
    QDate emissao_;
};

void imprime(void* janela, const Membro& m)
{
    Execucao(janela, m).roda();
}

} // namespace

void ImprimeCertificadoSanitarioMonteiva(void* janela)
{
    static const Membro m{kMonteivaComestivel, kMonteivaNaoComestivel};
    imprime(janela, m);
}

void ImprimeCertificadoSanitarioMonteivaPraxedo(void* janela)
{
    static const Membro m = [] {
        Membro r{praxedo(64), praxedo(62)};
        r.hojeSemEmissao = true;
        r.placaVeiculo = true;
        return r;
    }();
    imprime(janela, m);
}

void ImprimeCertificadoSanitarioMonteivaRuvel(void* janela)
{
    static const Membro m = [] {
        Membro r{ruvel(132, 64), ruvel(130, 62)};
        r.hojeSemEmissao = true;
        r.ruvel = true;
        return r;
    }();
    imprime(janela, m);
}

void ImprimeCertificadoSanitarioMonteivaLavrin(void* janela)
{
    static const Membro m = [] {
        Membro r{kMonteivaComestivel, kMonteivaComestivel};
        r.programa = QStringLiteral("/*PRG# 8274*/");
        r.programaNoUpdate = true;
        r.naoComestivelComoComestivel = true;
        r.hojeSemEmissao = true;
        return r;
    }();
    imprime(janela, m);
}

void ImprimeCertificadoSanitarioJurevo(void* janela)
{
    static const Membro m = [] {
        Membro r{kJurevoComestivel, kJurevoNaoComestivel};
        r.programa = QStringLiteral("/*PRG# 8159*/");
        r.memoSemTrim = true;
        r.jurevo = true;
        r.datas = Datas::PorParametro;
        return r;
    }();
    imprime(janela, m);
}

void ImprimeCertificadoSanitarioVistral(void* janela)
{
    static const Membro m = [] {
        Membro r{kVistralComestivel, kVistralNaoComestivel};
        r.programa = QStringLiteral("/*PRG# 8165*/");
        r.memoSemTrim = true;
        r.placaVeiculo = true;
        r.vistral = true;
        r.datas = Datas::VistralQuebras;
        return r;
    }();
    imprime(janela, m);
}

} // namespace talvo::layouts::certificados2
