#include "layouts/certificates/U_impressaoGuiaTransitoAvulsoRudessaPeravel.h"

#include "layouts/certificates/CertificadoGuiaPequeno.h"
#include "layouts/certificates/CertificadoGuiaTotais.h"
#include "layouts/certificates/RotinasCertificado.h"

#include "frame/U_Utilitarios.h"
#include "platform/db/Query.h"
#include "platform/textprint/TRDprint.h"

namespace talvo::layouts::certificates {

namespace {

using namespace talvo::textprint;

// One column set for both billing methods: nothing in this layout tests the method.
const totais::Membro kMembro{11, 12, {2, 68, 92, 108}, 120, 120, 120, 120, 70, 3, 126, 10, false, false, 0};

// The lower part of the page, from the totals the layout stored in the window; the
// company's city and name come from the stand-alone invoice window's company.
void ImprimeDadosGuiaTransitoAvulsoRudessaPeravel(plugin::PrintForm& forma)
{
    db::Query& q = relatorio(forma);
    TRDprint& rd = impressora(forma);
    auto campo = [&](const char* nome) { return q.FieldByName(QString::fromLatin1(nome))->AsString(); };
    auto edit = [&](const char* nome) { return textoCampo(forma, QString::fromLatin1(nome)); };
    auto c17 = [&](int linha, int coluna, const QString& texto) { rd.ImpF(linha, coluna, texto, comp17); };
    const bool dados = pequeno::imprimeDadosCertificado(forma);
    // When set, "DIVERSOS" replaces both the consignee and the destination, so the flag must be
    // settled before this block runs.
    const bool diversos = forma.field(QStringLiteral("ImprimeDiversos")).toBool();
    c17(24, 20, campo("NOTAS"));
    c17(24, 50, edit("edSerie"));
    c17(24, 68, pesoFormatado(numeroCampo(forma, QStringLiteral("Total_Peso"))));
    c17(24, 91, quantidadeFormatada(numeroCampo(forma, QStringLiteral("Total_Quantidade"))));
    c17(24, 107, grausCertificado(forma));
    c17(26, 21, campo("PONTO_EMBARQUE"));
    c17(26, 84, campo("REMETENTE"));
    c17(28, 84, campo("EMBARCADOR").left(35));
    c17(28, 22, campo("ESTABELECIMENTO_ORIGEM") + QStringLiteral("- S.I.F ") + edit("EdtSif"));
    if (dados)
        c17(28, 32, edit("Q_Empresa.CIDADE"));
    c17(27, 20, QStringLiteral("RUDESSA"));
    c17(27, 85, diversos ? QStringLiteral("DIVERSOS") : edit("Consignatario_Ini"));
    if (dados)
        c17(28, 22, edit("Q_Empresa.NOME_EMPRESA").left(35));
    // With the company data on, the transport is the fixed road text plus the typed plate;
    // otherwise it is the typed means of transport.
    c17(29, 21, dados ? QStringLiteral("Rodoviário - ") + edit("edPlaca") : edit("edMeioTransporte"));
    c17(29, 82, diversos ? QStringLiteral("DIVERSOS") : campo("DESTINO"));
    c17(30, 31, horaLacreTexto(forma));
    c17(30, 82, edit("edNumeroLacre"));
    c17(31, 55, viasCertificado(forma));
    rd.ImpF(34, 20, frame::PreencheEsquerda(campo("CIDADE"), 24) + u',', normal);
    // The date line carries the day of printing, not a date of the invoice. Reading it once keeps
    // day, month and year consistent if midnight passes meanwhile.
    const QDate hoje = QDate::currentDate();
    rd.ImpF(34, 70, diaTexto(hoje), normal);
    rd.ImpF(34, 90, frame::MesExtenso(hoje.month()), normal);
    rd.ImpF(34, 115, anoTexto(hoje, false), normal);
}

} // namespace

void ImprimeGuiaTransitoAvulsoRudessaPeravel(void* formVariable)
{
    totais::imprime(formaCertificado(formVariable), kMembro, ImprimeDadosGuiaTransitoAvulsoRudessaPeravel);
}

} // namespace talvo::layouts::certificates
