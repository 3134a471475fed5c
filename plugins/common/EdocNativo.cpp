// Both libraries carry the native document window: the factory finds it once the
// library is loaded.

#include "edoc/U_eDoc.h"
#include "edoc/native/U_eDoc_Nativo.h"
#include "edoc/templates/U_ImprimeDocumento.h"
#include "edoc/U_eDocNotaPapel.h"
#include "frame/U_DataModule_Library.h"
#include "invoicing/U_LayoutFormulariosPapel.h"
#include "invoicing/U_LayoutNotaFiscal.h"
#include "platform/ui/Guard.h"

#include <utility>

namespace {

struct RegistroEdocNativo {
    RegistroEdocNativo() { talvo::ui::guarded(talvo::frame::Biblioteca(), [] { talvo::edoc::registrarEdocNativo(); }); }
    // The factory keeps its last window until its next call: the library takes it along
    // when it is unloaded, before its other windows go.
    ~RegistroEdocNativo()
    {
        talvo::ui::guarded(talvo::frame::Biblioteca(), [] {
            delete std::exchange(talvo::edoc::F_eDoc, nullptr);
            delete std::exchange(talvo::edoc::F_eDoc_Nativo, nullptr);
        });
    }
} registro;

// The template printer of the commitment term and the manager window.
struct RegistroImpressaoDocumento {
    RegistroImpressaoDocumento()
    {
        talvo::ui::guarded(talvo::frame::Biblioteca(), [] { talvo::edoc::registrarImpressaoDocumento(); });
    }
} registroImpressao;

// Paper invoices: the "Custom" form of the layout registry on the current printer, and the
// paper-invoice statements offered to the layout designer.
class ConsultasNotaPapel : public talvo::invoicing::ConsultasNotaFiscal {
public:
    talvo::invoicing::ConsultaLayout NotaFiscal() const override
    {
        return {talvo::edoc::sqlNotaFiscalPapel(), {{QStringLiteral("id_nota_fiscal"), QMetaType::Int}}};
    }
    talvo::invoicing::ConsultaLayout ItemNota() const override
    {
        return {talvo::edoc::sqlItemNotaPapel(), {{QStringLiteral("id_nota_fiscal"), QMetaType::Int}}};
    }
};

struct RegistroNotaPapel {
    RegistroNotaPapel()
    {
        talvo::edoc::definirFormularioPapel = [](const QString& nome, int largura, int altura) {
            talvo::invoicing::TF_LayoutNotaFiscal::SetCustomForm(nome, largura, altura);
        };
        talvo::edoc::aplicarFormularioPapel = [](QPrinter& impressora) { talvo::invoicing::FormulariosPapel().aplicaPadrao(impressora); };
        talvo::invoicing::RegistraConsultasNotaFiscal([] { return std::make_unique<ConsultasNotaPapel>(); });
    }
} registroNotaPapel;

} // namespace
