#include "sample/packing.h"

namespace miravune::sample {

Files Pack(Files files) { return files; }

}  // namespace miravune::sample
