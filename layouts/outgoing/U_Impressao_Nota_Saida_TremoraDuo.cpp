/*
 * Describes the second plant's form as a set of values and leaves the printing to
 * ImprimeNotaTremora, the routine the main Tremora form uses too. PlantaDuo fills in the values,
 * and LinhasDaPlanta goes along as a function that is given a company and builds three lines from
 * its row.
 */
#include "layouts/outgoing/U_Impressao_Nota_Saida_TremoraDuo.h"

#include "layouts/outgoing/NotaSaidaFrame.h"
#include "layouts/outgoing/NotaTremora.h"

#include "frame/U_Rotinas.h"
#include "frame/U_RotinasBanco.h"
#include "frame/U_Utilitarios.h"
#include "platform/db/Query.h"
#include "platform/format/Numbers.h"
#include "platform/plugin/PrintForm.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

#include <QSettings>

#include <vector>

namespace talvo::layouts {

using namespace textprint;

namespace {

// The plant's new registration and address, printed on its NS shipments: the invoicing
// company's own row, unless the installation overrides a line in its settings.
QStringList LinhasDaPlanta(const QVariant& empresa)
{
    auto q = ConsultaPropria({QStringLiteral("SELECT E.INSCRICAO_ESTADUAL, E.ENDERECO, E.NUMERO, E.BAIRRO, E.CIDADE, E.UF, E.CEP"),
                              QStringLiteral("  FROM TALVO_FIS.EMPRESA E WHERE E.CODIGO_EMPRESA = :empresa")});
    q->ParamByName(QStringLiteral("empresa"))->SetValue(empresa);
    q->Open();
    // Trimming lets a column holding just spaces count as empty in the tests below.
    const auto c = [&q](const char* nome) { return q->FieldByName(QString::fromLatin1(nome))->AsString().trimmed(); };
    QStringList endereco{c("ENDERECO")}, local;
    if (!c("NUMERO").isEmpty())
        endereco << c("NUMERO");
    // Empty parts are left out before joining, so no doubled separator appears: with no city,
    // district and state still read as district - state.
    for (const char* nome : {"BAIRRO", "CIDADE", "UF", "CEP"})
        if (!c(nome).isEmpty())
            local << c(nome);
    // The database text is only the default. A key that exists in the settings replaces it even
    // when its value is empty, and each of the three lines can be overridden separately.
    QSettings s;
    return {QStringLiteral("NOVA INSCRIÇÃO ESTADUAL: ")
                + s.value(QStringLiteral("Layouts/TremoraDuoInscricao"), c("INSCRICAO_ESTADUAL")).toString(),
            QStringLiteral("NOVO ENDEREÇO: ") + s.value(QStringLiteral("Layouts/TremoraDuoEndereco"), endereco.join(u' ')).toString(),
            s.value(QStringLiteral("Layouts/TremoraDuoLocal"), local.join(QStringLiteral(" - "))).toString()};
}

// The second plant's form: 13 item rows from row 25, 12 on every page after a carried total.
PlantaTremora PlantaDuo()
{
    // Starts from the defaults of the main form, so a field not set here follows any change made
    // to them.
    PlantaTremora p;
    p.programa = QStringLiteral("/*PRG#6721*/");
    p.colunas = 159; // the ICMS rate at 156
    p.gerenciador = true;
    p.configura = true;
    p.itens = 13;
    p.desceCabecalho = 5;
    p.linhaXX = 8;
    p.colunaXX = 102;
    p.colunaBairro = 79;
    p.colunasItem = {72, 83, 88, 94, 99, 119, 145, 156};
    p.observacaoSoComReducao = false;
    p.desceBlocos = 3;
    p.fimPauta = 60;
    p.linhasNotaExterior = 7;
    p.linhaCotacao = 55;
    p.fimExterior = 60;
    p.linhaFolha = 52;
    p.linhaFolhaContinua = 52;
    p.linhaCliente = 63;
    p.colunaCliente = 63;
    // From column 63 the name ends at 112 at the latest, clear of the total at column 115.
    p.larguraCliente = 50;
    p.colunaTotal = 115;
    p.rotuloTotal = QStringLiteral("Total: ");
    p.linhaNumero = 63;
    p.linhaEntrega = 64;
    p.linhasRemessa = LinhasDaPlanta;
    return p;
}

} // namespace

void ImprimeNotaSaidaTremoraDuo(void* formVariable)
{
    ImprimeNotaTremora(FormaChamadora(formVariable, kNotaFaturada), PlantaDuo());
}

} // namespace talvo::layouts
