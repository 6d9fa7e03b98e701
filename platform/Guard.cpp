/*
 * Catches a handler's exceptions; RuntimeError is caught before std::exception so that its own
 * QString message, not the UTF-8 what(), is shown.
 */
#include "platform/Guard.h"

#include "platform/Messages.h"

void Guard::run(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const RuntimeError& e) {
        Msg::plain(e.message());
    } catch (const SilentAbort&) {
    } catch (const std::exception& e) {
        Msg::plain(QString::fromLocal8Bit(e.what()));
    }
}
