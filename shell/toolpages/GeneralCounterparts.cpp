/*
 * Maps each shared General-page option, keyed by its control name, to its counterpart control
 * names on the five tool sheets, in CSG, BSP, VIS, NETVIS, RAD order. Lookups go through
 * FindGeneralCounterpart.
 */
#include "shell/toolpages/GeneralCounterparts.h"

const std::vector<TGeneralCounterpart>& GeneralCounterparts() {
  // The table is built once, on the first call, as a function-local static. Names are matched
  // exactly, so their mixed letter case (CSGEstimate but RADestimate) must match the components'
  // own names.
  static const std::vector<TGeneralCounterpart> table = {
      {"Estimate", {"CSGEstimate", "BSPEstimate", "VISEstimate", "NETVISEstimate", "RADestimate"}},
      {"Nolog", {"CSGNolog", "BSPNolog", "VISNolog", "NETVISNolog", "RADnolog"}},
      {"Chart", {"CSGChart", "BSPChart", "VISChart", "NETVISChart", "RADchart"}},
      {"Verbose", {"CSGVerbose", "BSPVerbose", "VISVerbose", "NETVISVerbose", "RADverbose"}},
      {"Noinfo", {"CSGNoinfo", "BSPNoinfo", "VISNoinfo", "NETVISNoinfo", "RADnoinfo"}},
      {"Threads", {"CSGThreads", "BSPThreads", "VISThreads", "NETVISThreads", "RADthreads"}},
      {"Dev", {"CSGDev", "BSPDev", "VISDev", "NETVISDev", "RADDev"}},
      {"Texdata", {"CSGTexdata", "BSPTexdata", "VISTexdata", "NETVISTexdata", "RADtexdata"}},
      {"_Threads", {"_CSGThreads", "_BSPThreads", "_VISThreads", "_NETVISThreads", "_RADthreads"}},
      {"_Texdata", {"_CSGTexdata", "_BSPTexdata", "_VISTexdata", "_NETVISTexdata", "_RADtexdata"}},
      {"_dev", {"_CSGDev", "_BSPDev", "_VISDev", "_NETVISDev", "_RADDev"}},
      {"_Priority", {"CSGPriority", "BSPPriority", "VISPriority", "NETVISPriority", "RADPriority"}},
  };
  return table;
}

const TGeneralCounterpart* FindGeneralCounterpart(const std::string& generalName) {
  // Linear search by exact, case-sensitive name. It returns the first match, or nullptr when there
  // is none.
  for (const TGeneralCounterpart& entry : GeneralCounterparts())
    if (entry.General == generalName) return &entry;
  return nullptr;
}
