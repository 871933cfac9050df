#pragma once

namespace miravune::host {

class Desktop;

// The machine's desktop. SDL's video runs for as long as there is a window, and all of it stays on the
// thread that opened the first one. From that window on, SIGTERM, SIGINT and SIGHUP are events.
Desktop& GetSdlDesktop();

}  // namespace miravune::host
