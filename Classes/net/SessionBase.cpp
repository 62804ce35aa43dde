/*
 * Writes through a weak pointer, since the connection owns its session and a strong one would keep
 * both alive for good.
 */
#include "Classes/net/SessionBase.h"

#include "Classes/net/Connection.h"

void SessionBase::_write(const PackagePtr& package) const {
    if (const auto connection = _connection.lock()) connection->write(package);
}
