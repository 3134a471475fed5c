#pragma once
// The cells the own data blocks of the small guides share, on a guide's run state.

#include "layouts/certificates2/JanelaCertificadoInspecao.h"
#include "layouts/transit_guide_second_edition/U_DadosGuiaTransito.h"

namespace talvo::layouts::guias2 {

struct BlocoProprio {
    GuiaPequena& g;

    plugin::PrintForm& j() const { return g.j(); }
    QString col(const char* n) const { return certificados2::coluna(g.j(), QString::fromLatin1(n)); }
    QString transf(const char* edit, const QString& senao) const
    {
        return ouTransferencia(g.j(), QString::fromLatin1(edit), senao);
    }
    QString origem() const
    {
        const QString e = col("ESTABELECIMENTO_ORIGEM");
        return transf("edtEstabelecimentoOrigem", e.isEmpty() ? col("MARCA") + QStringLiteral(" - S.I.F ") + col("SIF") : e);
    }
    // The SIF dataset is refreshed although these blocks print none of it.
    void refrescaSif() const;
};

} // namespace talvo::layouts::guias2
