#pragma once
// Page set-up of the certificate window's job, by document and configured layout name.

#include "platform/textprint/Types.h"

#include <QString>
#include <optional>

namespace talvo::textprint {
class TRDprint;
}

namespace talvo::layouts::certificates {

// One row of the tables; an empty member leaves that setting as it stands.
struct Geometria {
    std::optional<int> linhas;
    std::optional<int> colunas;
    std::optional<textprint::TLPP> lpp;
    std::optional<textprint::TFonteTamanho> fonte;
};

// Guides ask the edible check for the two layouts that read it (Pendrix and Lunardo).
bool guiaUsaComestivel(const QString& nome);
// The guide row of a configured name; `comestivel` only matters for the Pendrix guide.
// Applied after 44 lines and 136 columns.
Geometria geometriaGuia(const QString& nome, bool comestivel);
// The certificate row of a configured name (44 lines for a name not in the table).
Geometria geometriaCertificado(const QString& nome);

// The design geometry every print starts from: 44 lines, 142 columns, 6 lpi, 17 cpi.
void aplicaGeometriaProjeto(textprint::TRDprint& rd);
void aplicaGeometria(textprint::TRDprint& rd, const Geometria& g);

// The window's printer model "Modelo Personalizado - (Epson)" and its printer-name rules.
// Our component has no Rima, PCL or 40-column driver: those names print graphically.
textprint::SequenciasControle sequenciasModeloPersonalizadoEpson();
QList<textprint::NomeImpressora> mapeamentoNomesImpressora();

} // namespace talvo::layouts::certificates
