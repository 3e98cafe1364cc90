#pragma once
// Sending an approved electronic payment the way the host's payment-list screen does: it fills
// the screens' datasets, finds the generator named in the paying bank's row and calls it.

#include <QtGlobal>

namespace vanto::host {

class HostSession;

// Returns the call site's result: 0 sent (or not recorded after a failed file check, which the
// library reported), 1 error, 3 cancelled.
int SendPayment(HostSession& session, qint64 paymentKey);

} // namespace vanto::host
