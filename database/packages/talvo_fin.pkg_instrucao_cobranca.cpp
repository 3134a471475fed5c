// TALVO_FIN.PKG_INSTRUCAO_COBRANCA.PERMISSAO_USUARIO(codigo_instrucao_cobranca): 1 when
// the session's user may give the collection instruction, else 0. The users of an
// instruction are its rows of TALVO_FIN.INSTRUCAO_COBRANCA_USUARIO; an instruction
// without rows is open to everybody. An unknown instruction is refused.

#include "database/packages/PackageSupport.h"

namespace talvo::database {

// The answer comes from up to three counts, run in order on the caller's connection; the first one
// that settles the question returns, so their order is part of the rule.
void registerPkgInstrucaoCobranca(oracle::Registry& registry)
{
    registry.addFunction("TALVO_FIN.PKG_INSTRUCAO_COBRANCA.PERMISSAO_USUARIO",
                         [](oracle::CallContext& c, const QVariantList& a) -> QVariant {
                             const QVariant codigo = a.value(0);
                             // QVariantList::value gives a null QVariant past the end, so a call
                             // without arguments is refused here too, before any query.
                             if (codigo.isNull())
                                 return qlonglong(0);
                             const QVariant existe = scalar(
                                 c.connection,
                                 "SELECT COUNT(*) FROM TALVO_FIN.INSTRUCAO_COBRANCA WHERE CODIGO_INSTRUCAO_COBRANCA = ?1",
                                 {codigo});
                             // Must come before the count of users: an unknown code has no user
                             // rows either, and would otherwise be taken for an open instruction
                             // and answer 1.
                             if (existe.toLongLong() == 0)
                                 return qlonglong(0);
                             const QVariant usuarios = scalar(c.connection,
                                                              "SELECT COUNT(*) FROM TALVO_FIN.INSTRUCAO_COBRANCA_USUARIO "
                                                              "WHERE CODIGO_INSTRUCAO_COBRANCA = ?1",
                                                              {codigo});
                             // Deleting an instruction's last user row therefore opens it to
                             // everybody instead of closing it.
                             if (usuarios.toLongLong() == 0)
                                 return qlonglong(1);
                             // USER is compared as stored, with no UPPER or TRIM, so a name saved
                             // in another case does not match. With two rows, both for other
                             // users, usuarios is 2, proprio is 0 and the answer is 0.
                             const QVariant proprio = scalar(c.connection,
                                                             "SELECT COUNT(*) FROM TALVO_FIN.INSTRUCAO_COBRANCA_USUARIO "
                                                             "WHERE CODIGO_INSTRUCAO_COBRANCA = ?1 AND USUARIO = USER",
                                                             {codigo});
                             return qlonglong(proprio.toLongLong() > 0 ? 1 : 0);
                         });
    registry.setParameterNames("TALVO_FIN.PKG_INSTRUCAO_COBRANCA.PERMISSAO_USUARIO", {"P_CODIGO_INSTRUCAO_COBRANCA"});
}

} // namespace talvo::database
