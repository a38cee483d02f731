# A recorded hop (tromplet --record): the hip's height, the leg's force, and the energy beside
# what its account explains. Call with the record and the picture to write:
#   gnuplot -e "csv='hop.csv'; png='recorded-hop.png'" recorded-hop.gp
set terminal pngcairo size 1000,900 font ",11"
set output png
set datafile separator ","
set datafile commentschars "#"
set key autotitle columnhead
set multiplot layout 3,1
set grid
set xrange [0:8]

set title "Hip height, pushed for 3 s, then left alone"
set ylabel "hip height (m)"
plot csv using "time_s":"hip_z_m" with lines linewidth 2 linecolor rgb "black" notitle, \
     csv using "time_s":(column("contact") > 0 ? column("leg_length_m") : 1/0) with points \
       pointtype 7 pointsize 0.2 linecolor rgb "gray" title "leg length, foot down"

set title "Leg force"
set ylabel "force (N)"
plot csv using "time_s":"leg_force_n" with lines linecolor rgb "blue" notitle

set title "Energy and its account"
set xlabel "time (s)"
set ylabel "energy (J)"
stats csv using "total_j" every ::0::0 nooutput
start = STATS_min
accounted(x) = column("push_vertical_given_j") + column("push_sideways_given_j") - \
  column("leg_damper_taken_j") - column("horizontal_damper_taken_j") + column("contact_switches_j") - column("limits_taken_j") + \
  column("keys_changed_j")
plot csv using "time_s":"total_j" with lines linewidth 3 linecolor rgb "black" title "energy", \
     csv using "time_s":(start + accounted(0)) with lines dashtype 2 \
       linewidth 2 linecolor rgb "orange" title "start + push - dampers + switches - limits + keys", \
     csv using "time_s":"leg_damper_taken_j" with lines linecolor rgb "red" title "taken by the leg's damper", \
     csv using "time_s":"horizontal_damper_taken_j" with lines linecolor rgb "magenta" title "taken by the horizontal damping", \
     csv using "time_s":"push_vertical_given_j" with lines linecolor rgb "dark-green" title "given by the push"
unset multiplot
