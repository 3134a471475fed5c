#include "layouts/certificates2/U_CertificadosOstrova.h"

#include "frame/U_DataModule_Library.h"
#include "frame/U_Rotinas.h"
#include "frame/U_Utilitarios.h"
#include "invoicing/FreteCTRCRegras.h"
#include "layouts/certificates2/DadosCertificado.h"
#include "layouts/certificates2/JanelaCertificadoInspecao.h"
#include "layouts/certificates2/QuadroCertificado.h"
#include "layouts/common/LayoutKit.h"
#include "platform/db/Query.h"
#include "platform/format/DateTime.h"
#include "platform/format/Numbers.h"
#include "platform/textprint/TRDprint.h"

namespace talvo::layouts::certificados2 {

using namespace talvo::textprint;

namespace {

constexpr int P = 11; // first item line
constexpr int L = 12; // item lines per page

QString pesoTexto(double v)
{
    return frame::PreencheEsquerda(format::FormatFloat(QStringLiteral(",0.000"), v), 15);
}
QString quantidadeTexto(double v)
{
    return frame::PreencheEsquerda(format::FormatFloat(QStringLiteral(",0.00"), v), 10);
}

// Company 3's name, for the loads whose sender is "CORVELINA".
QString razaoSocialEmpresa3()
{
    db::Query q;
    q.SetDatabase(&frame::Data_Base());
    q.SQL().setLines({QStringLiteral("Select Razao_Social"), QStringLiteral("  from talvo_fis.empresa"),
                      QStringLiteral(" where codigo_empresa = 3")});
    q.Open();
    return q.FieldByName(QStringLiteral("Razao_Social"))->AsString();
}

// What the family's runs share: the item area, its page break and the closing line.
class Base {
protected:
    virtual ~Base() = default;
    virtual TRDprint& rd() const = 0;
    virtual void blocoDados() = 0;
    virtual QString memo() const = 0;

    void imp(int l, int c, const QString& t, TFonte estilo = comp17) { rd().ImpF(l, c, t, estilo, clNone); }
    bool cheia() const { return linha_ - P == L; }

    void quebra()
    {
        blocoDados();
        linha_ = P;
        imp(continuacao_, 124, QStringLiteral("CONTINUA..."));
        rd().Novapagina();
        peso_ = quantidade_ = 0;
    }

    void item(const QString& descricao, double peso, double quantidade, const QString& natureza)
    {
        if (cheia())
            quebra();
        imp(linha_, 9, descricao);
        imp(linha_, 76, pesoTexto(peso));
        imp(linha_, 97, quantidadeTexto(quantidade));
        imp(linha_, 110, natureza);
        quantidade_ += quantidade;
        peso_ += peso;
    }

    // The line of the item just printed is where a later break says "CONTINUA...".
    void avancaItem()
    {
        continuacao_ = linha_;
        ++linha_;
    }

    void fechamento()
    {
        if (memo().isEmpty() && linha_ - P >= L)
            return;
        if (cheia())
            quebra();
        if (linha_ != P)
            imp(linha_, 9, QString(73, u'*'), normal);
        ++linha_;
    }

    int linha_ = P, continuacao_ = P;
    double peso_ = 0, quantidade_ = 0;
};

class Vorlena : public Base {
public:
    explicit Vorlena(void* variavel) : variavel_(variavel) {}

    void roda()
    {
        plugin::PrintForm& w = j();
        db::Query& q = itens(w);
        q.First();
        consignatario_ = coluna(w, QStringLiteral("CONSIGNATARIO"));
        if (coluna(w, QStringLiteral("REMETENTE")) == QLatin1String("CORVELINA")) {
            remetente_ = razaoSocialEmpresa3();
            embarcador_ = QStringLiteral("FRIGORIFICO VORLENA LTDA");
        } else {
            remetente_ = coluna(w, QStringLiteral("REMETENTE"));
            embarcador_ = coluna(w, QStringLiteral("EMBARCADOR"));
        }
        while (!q.Eof()) {
            item(coluna(w, QStringLiteral("DESCRICAO")), colunaNumero(w, QStringLiteral("PESO")),
                 colunaNumero(w, QStringLiteral("QUANTIDADE")), coluna(w, QStringLiteral("NATUREZA_VOLUME")));
            q.Next();
            avancaItem();
            VerificaDiversosCertificado(w);
        }
        fechamento();
        // Three chunks at most; the third starts right past the second.
        const QString obs = memo().trimmed();
        const qsizetype n = obs.size();
        if (n > 1)
            pedaco(obs.mid(0, 126));
        if (n > 126)
            pedaco(obs.mid(126, 126));
        if (n > 252)
            pedaco(obs.mid(252, 126));
        blocoDados();
    }

private:
    plugin::PrintForm& j() const { return janelaCertificado(variavel_); }
    TRDprint& rd() const override { return impressora(j(), QStringLiteral("RDprint2")); }
    QString memo() const override { return texto(j(), QStringLiteral("Memo1")); }

    void pedaco(const QString& t)
    {
        if (cheia())
            quebra();
        imp(linha_, 9, invoicing::RemoveChar(t.trimmed()));
        ++linha_;
    }

    void blocoDados() override
    {
        const plugin::PrintForm& w = j();
        const bool diversos = marcado(w, QStringLiteral("DiversosConsignatarios"));
        const bool transferencia = marcado(w, QStringLiteral("CheckBox2"));
        imp(24, 22, coluna(w, QStringLiteral("NOTAS")));
        imp(24, 52, texto(w, QStringLiteral("edSerie")));
        imp(24, 76, pesoTexto(peso_));
        imp(24, 97, quantidadeTexto(quantidade_));
        imp(24, 116, texto(w, QStringLiteral("edGrau1")) + u' ' + texto(w, QStringLiteral("edGrau2")));
        imp(26, 86, transferencia ? texto(w, QStringLiteral("edtRemetente")) : remetente_);
        imp(27, 86, diversos ? QStringLiteral("DIVERSOS") : consignatario_);
        imp(28, 86, transferencia ? texto(w, QStringLiteral("edtEmbarcador")) : embarcador_);
        imp(29, 29, coluna(w, QStringLiteral("MEIO_TRANSPORTE")));
        imp(29, 86, diversos ? QStringLiteral("DIVERSOS") : coluna(w, QStringLiteral("DESTINO")));
        imp(30, 30, format::TimeToStr(hora(w, QStringLiteral("VuvoduDateTimeEdit3"))));
        imp(30, 86, coluna(w, QStringLiteral("NUMERO_LACRE")));
        imp(31, 61, format::FormatFloat(QStringLiteral("00"), numero(w, QStringLiteral("edVias"))));
        const QDate hoje = QDate::currentDate();
        imp(34, 76, diaData(hoje), normal);
        imp(34, 86, mesData(hoje), normal);
        imp(34, 126, anoData(hoje, false), normal);
    }

    void* variavel_;
    QString consignatario_, remetente_, embarcador_;
};

class AvulsoOstrova : public Base {
public:
    explicit AvulsoOstrova(void* variavel) : variavel_(variavel) {}

    void roda()
    {
        plugin::PrintForm& w = j();
        // The memo once: the observation is what the user typed.
        QString obs = memo().trimmed();
        consignatario_ = texto(w, QStringLiteral("Edit2"));
        destino_ = texto(w, QStringLiteral("Edit4"));
        remetente_ = texto(w, QStringLiteral("Edit13"));
        embarcador_ = texto(w, QStringLiteral("Edit15"));
        db::Query& q = Consulta(w, QStringLiteral("Q_Certificado_Avulsa"));
        q.First();
        while (!q.Eof()) {
            item(q.FieldByName(QStringLiteral("DESCRICAO"))->AsString(), q.FieldByName(QStringLiteral("PESO"))->AsFloat(),
                 q.FieldByName(QStringLiteral("VOLUME"))->AsFloat(), q.FieldByName(QStringLiteral("NATUREZA"))->AsString());
            q.Next();
            avancaItem();
        }
        fechamento();
        if (linha_ - P < L) {
            while (obs.size() > 1 || linha_ - P < L) {
                if (cheia())
                    quebra();
                if (obs.size() < 126)
                    obs += QString(126 - obs.size(), u'X');
                imp(linha_, 9, invoicing::RemoveChar(obs.left(126).trimmed()));
                obs.remove(0, 126);
                ++linha_;
            }
        }
        blocoDados();
    }

private:
    plugin::PrintForm& j() const { return janelaCertificadoAvulsa(variavel_); }
    TRDprint& rd() const override { return impressora(j(), QStringLiteral("RDprint1")); }
    QString memo() const override { return texto(j(), QStringLiteral("Memo1")); }

    void blocoDados() override
    {
        const plugin::PrintForm& w = j();
        imp(24, 22, texto(w, QStringLiteral("Edit8")));
        imp(24, 52, texto(w, QStringLiteral("Edit9")));
        imp(24, 76, pesoTexto(peso_));
        imp(24, 97, quantidadeTexto(quantidade_));
        imp(24, 116, texto(w, QStringLiteral("Edit10")) + u' ' + texto(w, QStringLiteral("Edit11")));
        imp(26, 86, remetente_);
        imp(27, 86, consignatario_);
        imp(28, 36, texto(w, QStringLiteral("Edit14")));
        imp(28, 86, embarcador_);
        imp(29, 29, texto(w, QStringLiteral("Edit3")));
        imp(29, 86, destino_);
        imp(30, 30, texto(w, QStringLiteral("Edit5")));
        imp(30, 86, texto(w, QStringLiteral("Edit6")) + QStringLiteral(" / ") + texto(w, QStringLiteral("Edit14")));
        imp(31, 61, texto(w, QStringLiteral("Edit7")));
        const QDate hoje = QDate::currentDate();
        imp(34, 76, diaData(hoje), normal);
        imp(34, 86, mesData(hoje), normal);
        imp(34, 126, anoData(hoje, false), normal);
    }

    void* variavel_;
    QString consignatario_, destino_, remetente_, embarcador_;
};

} // namespace

void ImprimeCertificadoSanitarioVorlena(void* janela)
{
    janelaCertificado(janela); // another window: refused before anything is read
    Vorlena(janela).roda();
}

void ImprimeCertificadoSanitarioAvulsoOstrova(void* janela)
{
    janelaCertificadoAvulsa(janela);
    AvulsoOstrova(janela).roda();
}

} // namespace talvo::layouts::certificados2
