#include "layouts/transit_guide_second_edition/U_Impressao_Guia_Transito_Avulso_Ostrova.h"

#include "frame/U_Utilitarios.h"
#include "invoicing/FreteCTRCRegras.h"
#include "layouts/certificates2/JanelaCertificadoInspecao.h"
#include "layouts/certificates2/QuadroCertificado.h"
#include "layouts/common/LayoutKit.h"
#include "layouts/transit_guide_second_edition/U_DadosGuiaTransito.h"
#include "platform/db/Query.h"
#include "platform/textprint/TRDprint.h"

namespace talvo::layouts::guias2 {

using namespace talvo::layouts::certificados2;
using namespace talvo::textprint;

namespace {

constexpr int P = 12;

class GuiaAvulsa {
public:
    explicit GuiaAvulsa(void* variavel) : j_(janelaCertificadoAvulsa(variavel)) {}

    void roda()
    {
        db::Query& q = Consulta(j_, QStringLiteral("Q_Certificado_Avulsa"));
        q.First();
        consignatario_ = ed("Edit2");
        destino_ = ed("Edit4");
        remetente_ = ed("Edit13");
        embarcador_ = ed("Edit15");
        while (!q.Eof()) {
            if (linha_ - P == 15)
                quebra();
            const double peso = q.FieldByName(QStringLiteral("PESO"))->AsFloat();
            const double volume = q.FieldByName(QStringLiteral("VOLUME"))->AsFloat();
            imp(linha_, 5, q.FieldByName(QStringLiteral("DESCRICAO"))->AsString());
            imp(linha_, 76, peso15(peso));
            imp(linha_, 96, quantidade(volume, QStringLiteral(",0.00"), 9));
            imp(linha_, 115, q.FieldByName(QStringLiteral("NATUREZA"))->AsString());
            peso_ += peso;
            quantidade_ += volume;
            q.Next();
            ++linha_;
        }
        const QString memo = ed("Memo1");
        if (!linhasMemo(memo).isEmpty() || linha_ - P < 15) {
            if (linha_ - P == 15)
                quebra();
            if (linha_ != P) {
                imp(linha_, 5, frame::ReplicaCaractere(u'*', 74), normal);
                ++linha_;
            }
        }
        QString obs = memo.trimmed();
        if (!obs.isEmpty())
            obs = QStringLiteral("OBS:") + obs;
        // A body of 14 or 15 rows has no room left: the observation goes on a new page
        // instead of being dropped.
        if (linha_ - P >= 14 && !obs.isEmpty())
            quebra();
        if (linha_ - P < 14) {
            do {
                if (linha_ - P == 14)
                    quebra();
                if (obs.size() < 126)
                    obs += QString(126 - obs.size(), u'X');
                imp(linha_, 5, invoicing::RemoveChar(obs.left(126).trimmed()));
                obs.remove(0, 126);
                ++linha_;
            } while (!obs.isEmpty() || linha_ - P < 14);
        }
        rodape();
    }

private:
    QString ed(const char* n) const { return texto(j_, QString::fromLatin1(n)); }
    void imp(int l, int c, const QString& t, TFonte f = comp17) { impressora(j_).ImpF(l, c, t, f, clNone); }

    void quebra()
    {
        rodape();
        linha_ = P;
        impressora(j_).Novapagina();
        peso_ = quantidade_ = 0;
    }

    void rodape()
    {
        imp(27, 18, ed("Edit8"));
        imp(27, 58, ed("Edit9"));
        imp(27, 76, peso15(peso_));
        imp(27, 96, quantidade(quantidade_, QStringLiteral(",0.00"), 9));
        imp(27, 122, ed("Edit10") + u' ' + ed("Edit11"));
        imp(29, 28, ed("Edit12"));
        imp(29, 84, remetente_);
        imp(31, 28, QStringLiteral("CARIMBO OFICIAL"));
        imp(31, 84, consignatario_);
        imp(32, 35, ed("Edit14"));
        imp(32, 86, embarcador_);
        imp(34, 33, ed("Edit3"));
        imp(34, 84, destino_);
        imp(35, 35, ed("Edit5"));
        imp(35, 84, ed("Edit6") + QStringLiteral(" / ") + ed("Edit14"));
        imp(37, 74, ed("Edit7"));
        imp(39, 72, Consulta(j_, QStringLiteral("Q_Empresa")).FieldByName(QStringLiteral("DESCRICAO_CIDADE"))->AsString());
        const QDate hoje = QDate::currentDate();
        imp(39, 98, diaData(hoje), normal);
        imp(39, 110, mesData(hoje), normal);
        imp(39, 128, anoData(hoje, true), normal);
    }

    plugin::PrintForm& j_;
    QString consignatario_, destino_, remetente_, embarcador_;
    int linha_ = P;
    double peso_ = 0, quantidade_ = 0;
};

} // namespace

void ImprimeGuiaTransitoAvulsoOstrova(void* janela)
{
    GuiaAvulsa(janela).roda();
}

} // namespace talvo::layouts::guias2
